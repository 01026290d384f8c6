/*
 * Clears the row and the column through the merge cell, with both removals and the ribbons held
 * back by the same delay.
 */
#include "pieces/merges/blasts/CrossMergeProcessor.h"

#include "level/LevelConfig.h"
#include "services/sound/SoundManager.h"

TokenRemoveResult CrossMergeProcessor::start() {
    constexpr float delay = LevelConfig::MERGE_ANIMATION_DELAY * LevelConfig::animationDuration;
    removeInitialTokens();
    playSound(SoundType::LINE_REMOVAL);
    addCrossTapes(delay);

    const auto row =
        tokenRemover->RemoveRow(playField, tokenMergeResult.tileX, tokenMergeResult.tileY, {.delay = delay});
    tokenRemover->RemoveColumn(playField, tokenMergeResult.tileX, tokenMergeResult.tileY, {.delay = delay});
    scoreWithMerge(tokenRemover->combinations);
    awaitRemoval();
    // If the row gives no result, an empty one is returned.
    return row.value_or(TokenRemoveResult{});
}
