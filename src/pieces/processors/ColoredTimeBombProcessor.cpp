/*
 * Steps the timers in one pass over the board and finishes within the call, so there is nothing to
 * wait for.
 */
#include "pieces/processors/ColoredTimeBombProcessor.h"

#include "board/PlayField.h"
#include "pieces/tokens/ColoredTimeBomb.h"

namespace Match3Core::Processors {

bool ColoredTimeBombProcessor::processTurn() {
    for (BasicToken* token : playField.GetTokensByType(TokenTypes::TIME_BOMB))
        static_cast<ColoredTimeBomb*>(token)->subTimer();
    complete = true;
    return false;
}

} // namespace Match3Core::Processors
