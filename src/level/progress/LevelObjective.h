#pragma once

struct LevelObjectiveTypes {
    static constexpr int SCORE = 0;
    static constexpr int CLEAR_JELLY = 1;
    static constexpr int DROP_DOWN_INGREDIENT = 2;
    static constexpr int ORDER = 3;
};

/// One goal line of the lose menus. The amounts are -1 on a line that shows none.
struct LevelObjective {
    int type = LevelObjectiveTypes::SCORE;
    int amountNeeded = -1;
    int amountAchieved = -1;
    bool complete = false;
};
