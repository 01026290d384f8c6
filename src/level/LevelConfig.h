#pragma once

#include "board/spawning/TokenSpawnParams.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"

#include <map>
#include <string>
#include <vector>

/// The sizes, timings and tables of level play.
struct LevelConfig {
    static constexpr int MIN_COMBINATION_LENGTH = 3;
    static constexpr int PLAY_FIELD_WIDTH = 9;
    static constexpr int PLAY_FIELD_HEIGHT = 9;
    static constexpr int BIG_BOMB_RADIUS = 2;
    static constexpr int LOW_MOVES_COUNT = 5;
    static constexpr int LOW_TIME_AMOUNT = 10;
    /// The bonus for each move left when a goal is met.
    static constexpr int movesLeftScoreMult = 3000;

    /// Seconds; the unit of most of the board's delays.
    static constexpr float animationDuration = 0.14f;
    static constexpr float delayBeforeRemoveComplete = 0.2f;
    static constexpr float delayBeforeKill = 0.7f;
    static constexpr float CREATION_ANIMATION_DURATION = 4.9f;
    static constexpr float MERGE_ANIMATION_DELAY = 2.4f;
    static constexpr float colorBombRemoveInterval = 0.35f;

    // The fall.
    static constexpr float G = 12;
    static constexpr float MIN_SPEED = 2.5f;
    static constexpr float tokenElasticity = 0.03f;
    static constexpr float tokenBounciness = 0.15f;
    static constexpr float DIAGONAL_MULT = 0.82f / 0.88f;

    // A tablet's board replaces these three.
    static inline float TILE_WIDTH;
    static inline float TILE_HEIGHT;
    static inline float MAX_TOKEN_SPEED;

    static inline int userStartLevel;

    /// The piece types that have spawn rules, with the name that begins their keys.
    static const std::vector<std::pair<int, std::string>> spawnedTokenTypes;
    /// The built-in rules, under the keys that the configuration and the levels use.
    static const Json defaultSpawnSettings;
    /// The configuration's rules by piece type; empty until start-up has read them.
    static inline std::map<int, TokenSpawnParams> spawnSettings;

    /// By "main" or "additional" followed by the colour's name: "mainGreen".
    static const std::map<std::string, Color> specialElementsColors;
    static const std::map<std::string, Color> specialEffectColors;
    /// From a booster's icon key to the id of its name in the play-on offer.
    static const std::map<std::string, std::string> buyBoostersKeys;
};
