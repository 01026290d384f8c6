/*
 * Searches the board for a possible move; after a mix it returns true with `complete` unset, so
 * the new layout is searched too.
 */
#include "pieces/processors/MovesFinderProcessor.h"

#include "board/PlayField.h"

namespace Match3Core::Processors {

bool MovesFinderProcessor::processTurn() {
    if (playField.FindPossibleMoves() > 0) {
        complete = true;
        playField.StartShowMoveHint();
        return false;
    }
    playField.TryMixPlayField();
    return true;
}

} // namespace Match3Core::Processors
