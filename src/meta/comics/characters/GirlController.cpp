/*
 * Gives the heroine her scales and clips, and swaps her eye and wrist sprites when her clips ask
 * for it. Waking and enabling both put back the idle look, and enabling also restarts the idle
 * clip.
 */
#include "meta/comics/characters/GirlController.h"

void GirlController::awake() {
    ChangeForIdle();
}

void GirlController::onEnable() {
    ChangeForIdle();
    trigger(object(), "Idle");
}

void GirlController::start() {
    // `customLayer` wins over `behindUI`. The choice is made once, here, so later changes to these
    // fields do nothing by themselves.
    if (customLayer)
        SetCustomLayer(customLayerName);
    else if (behindUI)
        SetDefaultLayer();
    else
        SetFrontLayer();
}

void GirlController::Show(ShowComplete showed, bool hideWithSlide) {
    stepForward(Vec3(1.6f), std::move(showed), hideWithSlide);
}

void GirlController::Hide(bool hideWithSlide) {
    stepBack(Vec3(1.4f), SortingLayer::CharacterOnMenu, hideWithSlide ? 8 : 0);
}

void GirlController::ChangeEmotion(int emotionId) {
    ComicsCharacterController::ChangeEmotion(emotionId);
    // Other emotions start no clip; listeners of `emotionChanged` still hear of them.
    if (emotionId == EmotionsType::TIRED)
        trigger(object(), "Sad");
    else if (emotionId == EmotionsType::HAPPY)
        trigger(object(), "Jump");
}

void GirlController::ChangeEyes(const SpritePair& eyes) {
    leftEye->sprite = eyes[0];
    rightEye->sprite = eyes[1];
}

void GirlController::changeWrists(const SpritePair& wrists) {
    leftWrist->sprite = wrists[0];
    rightWrist->sprite = wrists[1];
}

void GirlController::ChangeForIdle() {
    ChangeWristForIdle();
    ChangeEyesForIdle();
}

void GirlController::ChangeForJump() {
    ChangeEyesForJump();
    ChangeWristForJump();
}
