#pragma once

#include "meta/camera/CameraParallaxScroll.h"
#include "platform/motion/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>

/// One level on the map: grey while closed, then coloured by the level's type, with its stars.
class LevelButton final : public Component {
public:
    struct Face {
        Sprite sprite;
        Color glow;
    };

    void Init(int number);
    void Click();

    void SetStatus(bool open, int levelType);
    void SetStars(int count);
    void ShowNewStars(int starsCount, OnComplete onComplete);
    void ShowUnblockAnimation(OnComplete onComplete);

    /// The avatar's level glows.
    bool activated() const { return _activated; }
    void setActivated(bool value);

    int GetButtonType() const { return type; }
    /// For sorting: whether `x` comes first.
    static bool compareByIndexLevelNumber(const LevelButton* x, const LevelButton* y) {
        return x->levelNumber < y->levelNumber;
    }

    /// Counted from 1.
    int levelNumber = 0;
    bool levelIsOpen = false;
    /// It is to glow once its unlock shows it.
    bool willActivated = false;

    Ref<Image> sprite;
    Ref<Text> levelName;
    /// Left, middle, right.
    std::array<Ref<SceneObject>, 3> stars;
    std::vector<Ref<Image>> forGlowEffectImages;
    /// By LevelTypes.
    std::array<Face, 5> faces;
    Sprite gray;

private:
    void SetSprite();
    void SetStarsPositions(int count);
    void reveal();
    void bounceIslandIfFirst(const OnComplete& onComplete);
    Routine glow();

    Ref<CameraParallaxScroll> scrollManager;
    int type = 0;
    Color effectColor;
    bool _activated = false;
    RoutineHandle glowing_;
};
