/*
 * Counts the blocks that have a next step, updates them together and holds the turn open until the
 * last completion event brings the count to zero and raises onMoveComplete.
 */
#include "pieces/processors/MovingTilesProcessor.h"

#include "board/PlayField.h"
#include "board/tiles/MovingBlock.h"

namespace Match3Core::Processors {

bool MovingTilesProcessor::processTurn() {
    _blocksLeftToMove = 0;
    // The level's opening drop is no move.
    if (!std::exchange(_firstTime, false)) {
        MovingBlock::planTurn(playField.movingBlocks());
        for (const auto& block : playField.movingBlocks()) {
            if (block->nextMove()) {
                ++_blocksLeftToMove;
                block->onMoveComplete.reattach(this, &MovingTilesProcessor::movingBlockCompleteHandler);
            }
        }
    }
    complete = _blocksLeftToMove == 0;
    if (complete)
        return false;

    // By now the count is final and every handler is attached, so a block that completes early
    // cannot end the step too soon.
    for (const auto& block : playField.movingBlocks())
        block->updateData();
    playField.SetElementsTouchEnabled(false);
    playField.CheckCamSize(true);
    return true;
}

void MovingTilesProcessor::movingBlockCompleteHandler(MovingBlock& block) {
    block.onMoveComplete.remove(this, &MovingTilesProcessor::movingBlockCompleteHandler);
    if (--_blocksLeftToMove <= 0) {
        complete = true;
        onMoveComplete();
    }
}

} // namespace Match3Core::Processors
