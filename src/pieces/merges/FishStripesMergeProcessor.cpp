/*
 * Hands the merge over to the blocker remover: it gets the merge type, its partner is killed when
 * the two meet, and its removal then runs. The merge is scored and completed only when that
 * removal's animation ends.
 */
#include "pieces/merges/FishStripesMergeProcessor.h"

#include "pieces/tokens/BlockerRemoverToken.h"

TokenRemoveResult FishStripesMergeProcessor::start() {
    removeInitialTokens();
    static_cast<BlockerRemoverToken&>(pieceOfType(TokenTypes::BLOCKER_REMOVER)).mergeType = tokenMergeResult.mergeType;
    return {};
}

void FishStripesMergeProcessor::removeTokensFromMatrix() {
    SolidToken& blockerRemoverToken = pieceOfType(TokenTypes::BLOCKER_REMOVER);
    partnerOf(blockerRemoverToken).Kill();
    // Attached before Remove, so an animation that ends inside that call is still heard.
    blockerRemoverToken.onRemoveAnimationOver.add(
        this, &FishStripesMergeProcessor::blockerRemoverToken_removeAnimationCompleteHandler);
    blockerRemoverToken.Remove({.affectAdjacentReactors = false, .removeClearTarget = false});
}

void FishStripesMergeProcessor::blockerRemoverToken_removeAnimationCompleteHandler(BasicToken* token) {
    // Detached before the merge completes, because the piece may be reused after that.
    token->onRemoveAnimationOver.remove(this,
                                        &FishStripesMergeProcessor::blockerRemoverToken_removeAnimationCompleteHandler);
    scoreWithMerge({});
    complete();
}
