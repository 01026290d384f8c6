/*
 * Runs the steps that kinds of merge share, with two ends that may come in either order.
 * mergeTokens reserves the two pieces and calls the kind's start, which may call
 * removeInitialTokens to take them off the board and set their flight going; the first to land
 * triggers the matrix step. The kind also has to reach complete, directly or through awaitRemoval.
 * The pieces are released for reuse only when the merge is complete and no matrix step is due.
 */
#include "pieces/merges/ConcreteMergeProcessor.h"

#include "board/PlayField.h"
#include "net/Register.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"
#include "pieces/tokens/StripedCandyDirection.h"
#include "services/sound/SoundManager.h"
#include "shell/Managers.h"

namespace {
constexpr float FLIGHT_DELAY = 0.3f;
}

TokenRemoveResult ConcreteMergeProcessor::mergeTokens(const TokenMergeResult& result) {
    // start() may complete the merge, and the owner then drops its pointer to this object. The
    // local copy keeps it alive until the call returns.
    const auto keepAlive = shared_from_this();
    playField.StopShowHint();
    tokenMergeResult = result;
    consume(token1());
    consume(token2());
    return start();
}

void ConcreteMergeProcessor::consume(BasicToken& token) {
    token.reserve();
    removedAdjacentTokens.push_back(&token);
}

void ConcreteMergeProcessor::removeInitialTokens() {
    playSound(SoundType::SUPER_COMBINATION_DESTROY);
    matrixStepIsDue = true;
    for (SolidToken* token : {&token1(), &token2()}) {
        token->removed = token->removeAnimation = true;
        playField.RemoveTokenInTile(token->tileX, token->tileY);
        // The midpoint of the two targets: for x at 1 and 2 both pieces get 1.5.
        token->mergePosition = (token1().targetPosition + token2().targetPosition) / 2.f;
        token->onMergeAnimationComplete = {this, &ConcreteMergeProcessor::MergeAnimationOver};
        token->invoke(&SolidToken::_StartMergeTween, FLIGHT_DELAY);
    }
}

void ConcreteMergeProcessor::MergeAnimationOver(SolidToken* token) {
    token->onMergeAnimationComplete = nullptr;
    if (std::exchange(matrixStepIsDue, false)) {
        removeTokensFromMatrix();
        // Needed when complete() ran before the landing and had to leave the pieces reserved.
        releasePiecesWhenOver();
    }
}

void ConcreteMergeProcessor::removeTokensFromMatrix() {
    removeGlassUnderInitialTokens();
    token1().Kill();
    token2().Kill();
}

void ConcreteMergeProcessor::removeGlassUnderInitialTokens() {
    for (const SolidToken* token : {&token1(), &token2()})
        if (ElementToClear* clearTarget = playField.GetElementToClear(token->tileX, token->tileY))
            clearTarget->Remove({});
}

void ConcreteMergeProcessor::addCrossTapes(float delay) const {
    if (Register::enableRibbonEffects) {
        const Vec3 cell = playField.TileToGlobal(tokenMergeResult.tileX, tokenMergeResult.tileY);
        manager<EffectManager>().AddStripedCandyTape(cell, token1().color(), StripedCandyDirection::HORIZONTAL, delay);
        manager<EffectManager>().AddStripedCandyTape(cell, token2().color(), StripedCandyDirection::VERTICAL, delay);
    }
}

void ConcreteMergeProcessor::score(CombinationList list) {
    _combinations = std::move(list);
    onScore(_combinations);
}

void ConcreteMergeProcessor::scoreWithMerge(CombinationList list) {
    list.push_back(CombinationData({.tokens = removedAdjacentTokens, .type = CombinationTypes::REMOVED_BY_MERGE}));
    score(std::move(list));
}

void ConcreteMergeProcessor::awaitRemoval() {
    // A remover that is already done is handled now, since its callback would wait for an end that
    // has passed.
    if (tokenRemover->tokensRemoved())
        tokensRemovedHandler();
    else
        tokenRemover->onTokensRemoved.add(weak(this), &ConcreteMergeProcessor::tokensRemovedHandler);
}

void ConcreteMergeProcessor::tokensRemovedHandler() {
    complete();
}

void ConcreteMergeProcessor::complete() {
    // A second call does nothing, so listeners hear of the end once.
    if (!std::exchange(completed, true)) {
        onMergeComplete(tokenMergeResult);
        releasePiecesWhenOver();
    }
}

void ConcreteMergeProcessor::releasePiecesWhenOver() {
    // A merge that had nothing to remove completes while its pieces are still on their way.
    if (completed && !matrixStepIsDue)
        for (BasicToken* token : std::exchange(removedAdjacentTokens, {}))
            token->release();
}

// If neither piece has the type this gives token2, so the type must be known to be in the pair.
SolidToken& ConcreteMergeProcessor::pieceOfType(int type) const {
    return token1().tokenType() == type ? token1() : token2();
}

SolidToken& ConcreteMergeProcessor::partnerOf(const SolidToken& piece) const {
    return &piece == &token1() ? token2() : token1();
}
