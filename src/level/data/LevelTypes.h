#pragma once

/// What a level asks of the player. The codes are those of the level description.
struct LevelTypes {
    static constexpr int SCORE_TIME = 0;
    static constexpr int SCORE_MOVES = 1;
    static constexpr int DROP_DOWN = 2; ///< bring the ingredients down
    static constexpr int BREAK = 3;     ///< clear the jelly
    static constexpr int ORDER = 4;     ///< collect the ordered pieces
};
