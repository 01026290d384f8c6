#pragma once

/// How a level ended. The codes go to the server as "result".
struct GameResult {
    static constexpr int LEVEL_COMPLETE = 0;
    static constexpr int QUIT = 1;
    static constexpr int NOT_ENOUGH_SCORE = 2;
    static constexpr int OUT_OF_MOVES_AND_BOMB_EXPLOSED = 3;
    static constexpr int NO_AVAILABLE_MOVES = 25;
    static constexpr int OUT_OF_TIME = 456;
    static constexpr int OUT_OF_MOVES = 2552;
    static constexpr int BOMB_EXPLOSED = 4513;
};

/// The values of the level-end analytics event.
struct LevelEndStaticType {
    static constexpr const char* completed = "Победа";
    static constexpr const char* failed = "Проигрыш";
    static constexpr const char* exit = "Выход";
};
