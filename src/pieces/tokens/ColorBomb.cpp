/*
 * Removes the pieces of the colour found most often, one after another, and keeps the bomb in
 * place until they are gone. Remove refuses repeated hits, lets a cover absorb one, then tries
 * fire; if that returns false, the bomb goes the ordinary way of a SolidToken. Otherwise
 * tokensRemovedHandler finishes the removal once the token remover reports back.
 */
#include "pieces/tokens/ColorBomb.h"

#include "board/PlayField.h"
#include "board/matching/TokenRemover.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace Match3Core::Level::Tokens {

float ColorBomb::victimInterval() {
    return LevelConfig::colorBombRemoveInterval * LevelConfig::animationDuration;
}

CombinationList ColorBomb::removeVictims(TokenRemover& remover, const TokenList& victims, float delay) {
    remover.RemoveTokens(
        victims,
        {.delay = delay + FIRST_VICTIM_DELAY, .delayIncrement = victimInterval(), .scoreMultiplier = SCORE_MULTIPLIER});

    CombinationList combinations = remover.combinations;
    // A foiled candy reports its own blast.
    std::erase_if(combinations,
                  [](const CombinationData& each) { return each.type == CombinationTypes::FOILED_SECONDARY; });
    for (CombinationData& combination : combinations)
        combination.multiplier = SCORE_MULTIPLIER;
    return combinations;
}

void ColorBomb::throwPins(Vec3 from, const TokenList& victims, int pinColor, float delay) {
    if (!Register::enableRibbonEffects)
        return;
    for (const BasicToken* victim : victims) {
        manager<EffectManager>().AddColorBombPin(from, victim->restingWorldPosition(), pinColor, delay);
        // The same step that removeVictims gives the remover: with an interval of 0.1 the third
        // pin leaves 0.2 after the first. The removals themselves start FIRST_VICTIM_DELAY later.
        delay += victimInterval();
    }
}

void ColorBomb::Recycle(const RecycleParams& recycleParams) {
    SolidToken::Recycle(recycleParams);
    const TokenParams& param = recycleParams.param;
    activationPriority = 10;
    firing = false;
    setActivated(recycleParams.activated);
    // Asks whether animateAppear was given at all, not whether it is true; if it was not, the
    // delay is 0.
    appearUnlessSuppressed(param, param.animateAppear ? param.delay : 0);
}

bool ColorBomb::HandleTurnComplete() {
    return activated() && Remove({.delay = 2 * LevelConfig::animationDuration});
}

std::optional<TokenRemoveResult> ColorBomb::Remove(const RemoveParams& hit) {
    if (CheckRemoved() || firing)
        return std::nullopt;
    if (blocked())
        return takeCoverOff(hit.delay, true);

    setActivated(false);
    if (fire(hit))
        return TokenRemoveResult{.addsScore = false};
    RemoveParams ownHit = hit;
    ownHit.removeOverheadElement = true;
    return SolidToken::Remove(ownHit);
}

bool ColorBomb::fire(const RemoveParams& hit) {
    const float delay = hit.delay;
    const int victimsColor = playField->FindColor(ColorSearchTypes::MOST_OFTEN);
    const TokenList victims = playField->GetTokensByColor(victimsColor);
    if (victims.empty())
        return false;

    // Set before any victim is removed, so that a blast among them that hits the bomb is refused
    // by Remove.
    firing = true;
    leaveCell();
    CombinationList combinations = removeVictims(tokenRemover(), victims, delay);
    playSound(SoundType::COLOR_BOMB_ACTIVATE_WV, {.delay = delay + LevelConfig::animationDuration});
    // With no victims left to wait for, the answer is false and Remove carries on down the
    // ordinary path.
    firing = hasVictimsLeft();
    if (!firing)
        return false;

    tokenRemover().onTokensRemoved.reattach(this, &ColorBomb::tokensRemovedHandler);
    startActivationAnimation();
    throwPins(restingWorldPosition(), victims, victimsColor, delay);
    // It scores itself, with the multiplier of the hit, so that the removal that set it off does not score it again.
    combinations.push_back(CombinationData({.tokens = {this}, .delay = delay, .multiplier = hit.scoreMultiplier}));
    onScore(combinations);
    return true;
}

void ColorBomb::tokensRemovedHandler() {
    // A bomb that fired never reached SolidToken::Remove, so the clear target in its cell is hit
    // here.
    if (ElementToClear* clearTarget = playField->GetElementToClear(tileX, tileY))
        clearTarget->Remove({});
    stopActivationAnimation();
    finishRemoving();
}

} // namespace Match3Core::Level::Tokens
