/*
 * Names the numbers that TutorialManager's methods take as `stepType` and `tutorialId`; they are
 * plain ints, so they fit those int parameters without a cast.
 */
#pragma once

/// A screen step points at a button; a board step points at a move.
struct StepType {
    static constexpr int GUI = 0;
    static constexpr int GAME_PROCESS = 1;
};

/// The tutorial ids.
struct TutorialTypes {
    // The ids run without a gap from 0 to 18, so -1, the initial value of
    // TutorialManager::tutorialType, matches none of them.
    static constexpr int FIRST_MATCH_TUTORIAL = 0;
    static constexpr int STRIPED = 1;
    static constexpr int FOILED = 2;
    static constexpr int COLOR_BOMB = 3;
    static constexpr int MULTI_STRIPPED = 4;
    static constexpr int STRIPED_WRAPPED = 5;
    static constexpr int TOKEN_REMOVER = 6;
    static constexpr int EXTRA_MOVE = 7;
    static constexpr int LADY_BUG = 8;
    static constexpr int FRUIT_WHEEL = 9;
    static constexpr int FRUIT_BOMB_TUTORIAL = 10;
    static constexpr int FREE_SWITCH = 11;
    static constexpr int EXTRA_TIME = 12;
    static constexpr int BOMB_COOLER = 13;
    static constexpr int CLEAR_TUTORIAL = 14;
    static constexpr int EPISODE = 15;
    static constexpr int INGREDIENTS = 16;
    static constexpr int ORDER = 17;
    static constexpr int CLEAR_BLOCKER = 18;
};
