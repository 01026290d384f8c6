#pragma once

#include "meta/comics/characters/ComicsCharacterController.h"
#include "platform/render/SpriteRenderer.h"

#include <array>

/// The heroine, who also appears in menus and on the start screen. Set her layer fields before she starts.
class GirlController final : public ComicsCharacterController {
public:
    /// Left, then right.
    using SpritePair = std::array<Sprite, 2>;

    void Show(ShowComplete showed = {}, bool hideWithSlide = false) override;
    void Hide(bool hideWithSlide = false) override;
    /// HAPPY makes her jump, and TIRED droop.
    void ChangeEmotion(int emotionId) override;

    void CleanCache() { SetCustomLayer(customLayerName); }

    // Her clips call these.
    void ChangeEyes(const SpritePair& eyes);
    void ChangeEyesForIdle() { ChangeEyes(eyesFront); }
    void ChangeEyesForJump() { ChangeEyes(eyesUp); }
    void ChangeWristForIdle() { changeWrists(wristIdle); }
    void ChangeWristForJump() { changeWrists(wristJump); }
    void ChangeForIdle();
    void ChangeForJump();

    void awake() override;
    void onEnable() override;
    void start() override;

    bool behindUI = true;
    bool customLayer = false;
    /// A SortingLayer.
    int customLayerName = SortingLayer::Default;

    Ref<SpriteRenderer> leftEye, rightEye, leftWrist, rightWrist, mouth;
    SpritePair eyesFront, eyesRight, eyesUp, wristIdle, wristJump;

private:
    void changeWrists(const SpritePair& wrists);
};
