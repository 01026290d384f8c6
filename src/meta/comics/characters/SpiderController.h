#pragma once

#include "meta/comics/characters/ComicsCharacterController.h"

/// The spider, who has a second figure for when he is frightened.
class SpiderController final : public ComicsCharacterController {
public:
    void Show(ShowComplete showed = {}, bool hideWithSlide = false) override;
    void Hide(bool hideWithSlide = false) override;
    void ChangeEmotion(int emotionId) override;

    void awake() override;

    Ref<SceneObject> defaultSpider;
    Ref<SceneObject> sadSpider;

private:
    void showFigure(bool sad);
};
