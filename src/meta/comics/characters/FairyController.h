#pragma once

#include "meta/comics/characters/ComicsCharacterController.h"

/// The fairy, who turns round when she stands on the left.
class FairyController final : public ComicsCharacterController {
public:
    void AwakeMove() override;
    void Show(ShowComplete showed = {}, bool hideWithSlide = false) override;
    void Hide(bool hideWithSlide = false) override;
    void ChangeEmotion(int emotionId) override;

    void awake() override;

private:
    Vec3 showScale{1.1f};
    Vec3 hideScale{0.9f};
};
