#pragma once

#include "board/model/TokenList.h"

#include <string>

enum class RemoveAnimationType { STANDARD, EXPLOSION };

/// The result of removing one piece, or the sum over several. A refused removal has no result at all.
struct TokenRemoveResult {
    bool success = true;
    int clearTargetsRemoved = 0;
    /// False for a removal that only uncovered the piece, and for a piece that reports its own score; the jelly removed
    /// with such a piece is still scored by the removal.
    bool addsScore = true;
    /// False keeps a sweep from taking the clear target of the cell.
    bool canRemoveClearTarget = true;

    std::string toString() const;
};
