#include "pieces/merges/blasts/BigCrossMergeProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/merges/blasts/BigCrossMergeTokenAnimation.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"
#include "services/sound/SoundManager.h"

namespace {
constexpr int SCORE_MULTIPLIER = 5;
}

TokenRemoveResult BigCrossMergeProcessor::start() {
    playSound(SoundType::BIG_CROSS_MERGE_WV, {.delay = 1.82f * LevelConfig::animationDuration});
    removeInitialTokens();
    return {};
}

void BigCrossMergeProcessor::removeTokensFromMatrix() {
    ConcreteMergeProcessor::removeTokensFromMatrix();

    const Point centre{tokenMergeResult.tileX, tokenMergeResult.tileY};
    for (const Point place : PlayField::GetTilesInsideCircle(centre.x, centre.y, 1)) {
        // Only free coloured pieces fly in; a licorice stays for the sweeps, which it stops.
        SolidToken* token = playField.getSolidToken(place.x, place.y);
        if (token && token->isFreeCandy() && !token->removed)
            pullIn(*token, BasicToken::cellPosition(centre));
    }
    if (tokensLeftToAnimate == 0)
        sweepLines();
}

void BigCrossMergeProcessor::pullIn(SolidToken& token, Vec3 centre) {
    if (ElementToClear* clearTarget = playField.GetElementToClear(token.tileX, token.tileY))
        clearTarget->Remove({});
    consume(token);
    token.removed = true;
    ++tokensLeftToAnimate;

    auto& flight = token.object().add<BigCrossMergeTokenAnimation>(token);
    flight.complete = {this, &BigCrossMergeProcessor::tokenAnimationComplete};
    flight.StartAnimation(centre, token.position() + (token.position() - centre) * Random::range(0.8f, 1.f));
}

void BigCrossMergeProcessor::tokenAnimationComplete(BasicToken* token) {
    playField.RemoveTokenInTile(token->tileX, token->tileY, true, 0);
    if (--tokensLeftToAnimate == 0)
        sweepLines();
}

void BigCrossMergeProcessor::sweepLines() {
    const int x = tokenMergeResult.tileX;
    const int y = tokenMergeResult.tileY;
    // One pair of ribbons along the row and one along the column, from the merge cell: a pair for each of the six
    // lines would cover the board, and at an edge it would fly along a line outside it.
    addCrossTapes(0);
    for (const int offset : {-1, 0, 1}) {
        tokenRemover->RemoveRow(playField, x, y + offset, {.scoreMultiplier = SCORE_MULTIPLIER});
        tokenRemover->RemoveColumn(playField, x + offset, y,
                                   {.delay = LevelConfig::animationDuration, .scoreMultiplier = SCORE_MULTIPLIER});
    }
    scoreWithMerge(tokenRemover->combinations);
    awaitRemoval();
}
