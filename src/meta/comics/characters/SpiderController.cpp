/*
 * Switches the spider between two figures, of which one is active at a time. He brightens and dims
 * in place, without changing his layer. Both figures must be set before `awake`.
 */
#include "meta/comics/characters/SpiderController.h"

void SpiderController::awake() {
    showFigure(false);
}

void SpiderController::Show(ShowComplete showed, bool /*hideWithSlide*/) {
    brighten(Vec3(2.2f), std::move(showed));
}

void SpiderController::Hide(bool /*hideWithSlide*/) {
    dim(Vec3(1.8f));
}

void SpiderController::ChangeEmotion(int emotionId) {
    ComicsCharacterController::ChangeEmotion(emotionId);
    const bool sad = emotionId == EmotionsType::SCARY;
    // The figure is switched first, so the clip starts on the one in view.
    showFigure(sad);
    if (sad)
        trigger(*sadSpider, "Sad");
    else
        trigger(*defaultSpider, emotionId == EmotionsType::ENGRY ? "Jump" : "Idle");
}

void SpiderController::showFigure(bool sad) {
    sadSpider->setActive(sad);
    defaultSpider->setActive(!sad);
}
