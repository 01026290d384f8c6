/*
 * Turns the blocker removers announced in a turn into a timed series of shots, and reports when
 * the last has ended. The event handler fills `_targets`, processTurn() hands it to AddGun(), and
 * each target is then either shot at or converted into a special piece that is set off. Both ways
 * go through hit(), and tokensLeftToRemove counts the shots still open. The count must reach zero
 * exactly once for onTargetsRemoved to run.
 */
#include "pieces/processors/BlockerRemoverProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/guns/TommyGunController.h"
#include "pieces/tokens/BlockerRemoverToken.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Processors {

namespace {

constexpr float SHOT_INTERVAL = 0.1f;

bool compareByTokensX(const TargetToken& a, const TargetToken& b) {
    // A higher column sorts first.
    return a.token->tileX > b.token->tileX;
}

int specialMadeBy(int mergeType) {
    switch (mergeType) {
    case MergeTypes::FISH_STRIPES:
        return TokenTypes::STRIPED_CANDY;
    case MergeTypes::FISH_FOILED:
        return TokenTypes::FOILED_CANDY;
    default:
        return TokenTypes::BLOCKER_REMOVER;
    }
}

} // namespace

BlockerRemoverProcessor::BlockerRemoverProcessor(PlayField& board) : TurnProcessor(board) {
    EventManager::BlockerRemoverActivated.add(this, &BlockerRemoverProcessor::OnBlockerRemoverActivated);
}

void BlockerRemoverProcessor::OnBlockerRemoverActivated(BasicToken* token) {
    complete = false;
    _targets.push_back({static_cast<BlockerRemoverToken*>(token)->mergeType, token->color()});
}

bool BlockerRemoverProcessor::processTurn() {
    if (_targets.empty()) {
        // Only an empty list completes the processor; a call that fires leaves `complete` false.
        complete = true;
        return false;
    }
    AddGun();
    return true;
}

std::vector<TargetToken> BlockerRemoverProcessor::GetTargets() {
    // Empties the member first, so a remover announced from here on belongs to the next round.
    const std::vector<Shooter> shooters = std::exchange(_targets, {});
    std::vector<TargetToken> targets;
    for (BasicToken* token : playField.GetJellyToRemove(TARGETS_COUNT * static_cast<int>(shooters.size()))) {
        // The size before the push is the target's index: 0 to 2 go to the first shooter, 3 to 5
        // to the second. The board must not return more than it was asked for, or the index would
        // run past the shooters.
        const Shooter& shooter = shooters[targets.size() / TARGETS_COUNT];
        targets.push_back({.token = token, .mergeType = shooter.mergeType, .shooterColor = shooter.color});
    }

    // The guns work from right to left, in volleys of three.
    std::stable_sort(targets.begin(), targets.end(), compareByTokensX);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const std::size_t volley = i / TARGETS_COUNT;
        // The first target is hit at 1.6, the third at 1.6 + 0.2 = 1.8, and the fourth, which
        // opens the second volley, at 3.2 + 0.3 = 3.5.
        targets[i].delay = gunsShowDelay * static_cast<float>(volley + 1) + SHOT_INTERVAL * static_cast<float>(i);
    }
    return targets;
}

void BlockerRemoverProcessor::AddGun() {
    playField.SetElementsTouchEnabled(false);
    EventManager::BlockHud(true);
    const std::vector<TargetToken> targets = GetTargets();
    if (!targets.empty())
        manager<EffectManager>().AddTommyGunEffect({targets, &playField});

    // One more than there are targets, so that refused shots cannot hand the turn back before all are scheduled.
    tokensLeftToRemove = static_cast<int>(targets.size()) + 1;
    stripesDirection = 0;
    std::vector<std::pair<BasicToken*, float>> specials;
    for (const TargetToken& target : targets)
        if (target.mergeType == MergeTypes::NONE)
            shoot(target);
        else if (BasicToken* special = convert(target))
            specials.emplace_back(special, target.delay + 12 * LevelConfig::animationDuration);
    // A second pass, so that all conversions are on the board before the first special is set off.
    for (const auto& [special, delay] : specials)
        hit(*special, delay);
    // Takes off the extra one. With no targets it brings the count from 1 to 0 and ends the round
    // at once.
    countTargetOff();
}

void BlockerRemoverProcessor::shoot(const TargetToken& target) {
    BasicToken& token = *target.token;
    // A refused shot scores nothing: an earlier shot's special may have taken the target, or it was picked twice.
    const std::optional<TokenRemoveResult> result = hit(token, target.delay);
    if (!result || token.tokenType() == TokenTypes::DROP_DOWN_TARGET)
        return; // a score would count an ingredient as brought down
    int kind = CombinationTypes::UNDEFINED;
    if (token.tokenType() == TokenTypes::CLEAR_TARGET)
        kind = CombinationTypes::NONE; // it scores its own layer
    else if (!result->addsScore)
        return; // a blocker or a remover reports its own removal; a cage that came off is worth nothing
    onScore({CombinationData::single(token, target.delay, 1, kind)});
}

BasicToken* BlockerRemoverProcessor::convert(const TargetToken& target) {
    // Built before the flip below, so successive striped candies get directions 0, 1, 0. The piece
    // appears one animationDuration ahead of the shot.
    const TokenParams param{
        .direction = stripesDirection, .animateAppear = true, .delay = target.delay - LevelConfig::animationDuration};
    if (target.mergeType == MergeTypes::FISH_STRIPES)
        stripesDirection = 1 - stripesDirection;

    BasicToken& token = *target.token;
    // Such a piece cannot be replaced. Its plain hit already does the counting, so null keeps the
    // caller from hitting it again.
    if (!token.isFreeCandy()) {
        hit(token, target.delay);
        return nullptr;
    }
    const Point place = token.cell();
    // A colourless target passes on no colour, so the special takes the shooter's.
    const int color = token.color() != TokensColors::NONE ? token.color() : target.shooterColor;
    playField.RemoveTokenInTile(place.x, place.y, true, target.delay);
    return playField.AddToken(specialMadeBy(target.mergeType), place.x, place.y, color, false, false, param);
}

std::optional<TokenRemoveResult> BlockerRemoverProcessor::hit(BasicToken& token, float delay) {
    std::optional<TokenRemoveResult> result = token.Remove({.delay = delay});
    // An accepted shot stays open until the piece's removal animation is over.
    if (result)
        token.onRemoveAnimationOver.add(this, &BlockerRemoverProcessor::targetTokenRemoveAnimationOverHandler);
    else
        countTargetOff();
    return result;
}

void BlockerRemoverProcessor::targetTokenRemoveAnimationOverHandler(BasicToken* token) {
    // Unsubscribes, or a later animation of the same object would be counted too.
    token->onRemoveAnimationOver.remove(this, &BlockerRemoverProcessor::targetTokenRemoveAnimationOverHandler);
    countTargetOff();
}

void BlockerRemoverProcessor::countTargetOff() {
    if (--tokensLeftToRemove == 0)
        onTargetsRemoved();
}

} // namespace Match3Core::Processors
