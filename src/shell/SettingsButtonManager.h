#pragma once

#include "platform/motion/Tween.h"
#include "platform/scene/SceneObject.h"

/// The settings button of the map and of a level, which unfolds the music, sound and exit buttons.
class SettingsButtonManager final : public Component {
public:
    /// In a level on a phone, the place of its frame from the top right corner of the frame's parent.
    static inline const Vec2 PHONE_OFFSET{-55, 150};

    bool interactable() const { return interactable_; }
    void setInteractable(bool value);
    bool menuIsOpen() const { return menuIsOpen_; }

    void SettingButtonAction();
    void MusicButtonAction();
    void SoundButtonAction();
    void ExitButtonAction();

    void Open();
    void Close();

    void awake() override;
    void start() override;
    void update() override;

    /// The folding panel.
    Ref<SceneObject> scrollView;
    Ref<SceneObject> musicOffImg;
    Ref<SceneObject> soundsOffImg;
    std::vector<Ref<SceneObject>> buttons;

private:
    void PlaceInLevel();
    void OnEvent();
    void SetMusicImage();
    void SetSoundImage();

    bool interactable_ = true;
    bool menuIsOpen_ = false;
    Sequence animationSequence;
};
