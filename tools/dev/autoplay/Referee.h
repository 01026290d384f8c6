#pragma once

#include "board/model/TokenList.h"
#include "dev/autoplay/LevelSession.h"

namespace Autoplay {

/// Watches a level for what must never happen, whoever plays it.
class Referee final : public Object {
public:
    /// How long a removed piece may still be seen after its turn.
    static constexpr float LINGER_SECONDS = 3;

    /// The session's level is open.
    explicit Referee(LevelSession& session);

    /// An ingredient that the fall leaves on a cell with no way down, and that stands there this many moves up to a
    /// lost level's end, was trapped: one that waits above a piece is not, nor one that a swap has ever moved.
    static constexpr int TRAPPED_MOVES = 5;

    /// The first thing that broke.
    const std::optional<std::string>& problem() const { return _problem; }
    void report(std::string problem);
    /// The player swaps the pieces of two cells.
    void noteSwap(Point from, Point to) { _swap = {from, to}; }
    /// The level is lost.
    void checkIngredientsLeft();

private:
    struct Leaver {
        BasicToken* token;
        long deadline;
    };
    struct Stand {
        Point cell;
        int sinceMove;
        /// At every turn's end since then.
        bool hadNoWayDown;
        /// A swap has moved the ingredient, and may have put it where the fall never does.
        bool swapped;
    };

    void checkDrop();
    void checkTurnEnd();
    void checkBlocks();
    void countMove();
    void checkFrame();
    void noteLeavers();
    void noteStands();
    void forgetStand(BasicToken* token);
    void forgetLeaver(BasicToken* token);

    LevelSession& _session;
    std::optional<std::string> _problem;
    std::vector<Leaver> _leavers;
    /// Where each ingredient on the board stands, and since which move.
    std::map<const BasicToken*, Stand> _stands;
    std::optional<std::pair<Point, Point>> _swap;
    int _movesThisTurn = 0;
};

} // namespace Autoplay
