/*
 * Gives the fairy her scales, layer and hop, leaving the motion to the base class; on the left she
 * is mirrored by a negative x scale.
 */
#include "meta/comics/characters/FairyController.h"

void FairyController::awake() {
    SetFrontLayer();
}

void FairyController::AwakeMove() {
    // Shifts the stored stage point itself, so a second call would add another 1.2.
    if (isOnLeft())
        defaultPosition.x += 1.2f;
    ComicsCharacterController::AwakeMove();
}

void FairyController::Show(ShowComplete showed, bool hideWithSlide) {
    if (isOnLeft()) {
        // Taken from y, so repeated calls keep -1.1 and don't flip her back.
        showScale.x = -showScale.y;
        hideScale.x = -hideScale.y;
    }
    stepForward(showScale, std::move(showed), hideWithSlide);
}

void FairyController::Hide(bool hideWithSlide) {
    stepBack(hideScale, SortingLayer::FairyLayer, hideWithSlide ? 10 : 0);
}

void FairyController::ChangeEmotion(int emotionId) {
    ComicsCharacterController::ChangeEmotion(emotionId);
    if (emotionId == EmotionsType::HAPPY)
        trigger(object(), "Jump");
}
