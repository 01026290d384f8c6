/*
 * Runs the decorations that both episode menus share. resetDecorations hides the lights and
 * spools, celebrate tweens them into view, and update keeps the lights turning. A reset has to
 * come before a celebrate, because celebrate sets only where its tweens end, not where they start.
 */
#include "meta/episodes/EpisodeWindow.h"

#include "meta/comics/views/CharacterViews.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float SPOOL_HIDDEN_Y = 240;
constexpr float SPOOL_SHOWN_Y[] = {430, 380, 380};
constexpr float SPOOL_DELAY[] = {0.25f, 0.3f, 0.4f};

} // namespace

void EpisodeWindow::CreateGirl(int dress) {
    destroyGirl();
    girl = makeGirl(*girlStand, dress);
    girl->behindUI = false;
}

void EpisodeWindow::destroyGirl() {
    girlStand->destroyChildren();
}

void EpisodeWindow::resetDecorations() {
    for (const auto& light : lights) {
        // A tween left from an earlier showing would go on moving the light after the reset.
        killTweens(*light);
        light->setScale(0);
    }
    for (const auto& spool : spools) {
        killTweens(*spool);
        spool->rect().anchoredPosition.y = SPOOL_HIDDEN_Y;
    }
}

void EpisodeWindow::celebrate() {
    if (girl)
        girl->ChangeEmotion(EmotionsType::HAPPY);
    // Index 0 rises to 430 after 0.25 s, the other two to 380 after 0.3 s and 0.4 s, so both
    // tables need an entry for each spool.
    for (std::size_t i = 0; i < spools.size(); ++i) {
        const Vec2 target{spools[i]->rect().anchoredPosition.x, SPOOL_SHOWN_Y[i]};
        tweenAnchoredPosition(*spools[i], target, 0.5f).ease(Ease::OutBack).delay(SPOOL_DELAY[i]);
    }
    for (const auto& light : lights)
        tweenScale(*light, 1, 0.5f).ease(Ease::OutBack).delay(1);
}

void EpisodeWindow::update() {
    for (const auto& light : lights)
        light->setAngle(light->angle() - lightRotateSpeed * Time::deltaTime);
}
