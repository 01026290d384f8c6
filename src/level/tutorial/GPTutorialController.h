#pragma once

#include "board/model/Point.h"
#include "level/tutorial/BasicTutorial.h"

#include <optional>
#include <variant>

namespace Match3Core::Tutorial {

/// A board step: it lets the player make only one move. While the board has no such move, it shows nothing.
class GPTutorialController final : public BasicTutorial {
public:
    struct FixedMove {
        std::vector<Point> cells;
        /// The piece to move, then the one it changes places with.
        std::vector<Point> swapedPair;
    };
    struct SearchedMove {
        int tokensCount = 0;
        /// Piece types that the move must contain.
        std::vector<int> specTokens;
        bool withElementsToRemove = false;
    };
    using WantedMove = std::variant<FixedMove, SearchedMove>;

    GPTutorialController(std::string description, bool showSkipBtn, WantedMove move);

    int type() const override;
    void show(PlayField* board, SceneObject* triggerTarget, const std::vector<SceneObject*>& targets) override;

private:
    std::optional<FixedMove> findMove() const;

    WantedMove _move;
};

} // namespace Match3Core::Tutorial
