#pragma once

#include "level/boosters/BoosterPackage.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

enum class BoosterButtonType { StartMenu, InGame };

/// The button of one booster package, in the level start menu or in the HUD. Made by makeBoosterButton.
class BoosterButton final : public Component {
public:
    /// Also names its object "Booster_" followed by the package's id.
    void Init(std::shared_ptr<BoosterPackage> package, SceneObject& parent, Sprite picture,
              Callback<BoosterButton&> clickHandler);
    void AddToContainer();
    void AddBlockIcon();
    /// Shows the package's count and selection. In the start menu, a count that has grown toggles the selection.
    void UpdateButton();
    void Click();

    bool interactable() const { return _interactable; }
    void setInteractable(bool value);

    /// Pulses while the booster waits for the player.
    void StartSelectAnimation();
    void StopSelectAnimation();

    void start() override { UpdateButton(); }

    Event<BoosterButton&> boosterButtonClick;
    std::string id;
    std::string type;
    std::shared_ptr<BoosterPackage> boosterPackage;
    bool blocked = false;
    bool isEnabled = false;

    BoosterButtonType currentButtonType = BoosterButtonType::InGame;
    Ref<Button> button;
    Ref<Image> icon;
    Ref<Image> back;
    Ref<Image> imageEffect1;
    Ref<Text> countText;
    Ref<SceneObject> countContainer;
    Ref<SceneObject> selectetContainer;
    Ref<SceneObject> addContainer;
    Ref<SceneObject> lockContainer;

private:
    void stopPulse();

    Ref<SceneObject> container;
    Sequence seq1;
    int oldCount = 0;
    bool _interactable = true;
    bool animated = false;
};
