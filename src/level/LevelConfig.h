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

    // Values that the present board, effects and menus leave unused.
    static constexpr int PLAY_FIELD_X = 0;
    static constexpr int PLAY_FIELD_Y = 0;
    static constexpr float TOKEN_X_SPEED = 400;
    static constexpr float TOKEN_DROP_SPEED = 100;
    static constexpr float DROP_ITERATION_DURATION = 1;
    static constexpr float DROP_ITERATION_PAUSE = 0;
    static constexpr float MAX_TOKEN_ELEVATION = 50;
    static constexpr int RIBBON_WIDTH = 38;
    static constexpr int HALF_RIBBON_WIDTH = RIBBON_WIDTH / 2;
    static constexpr float RIBBON_SINE_AMPL_SPEED = -35;
    static constexpr float RIBBON_MIN_SINE_AMPL = 10;
    static constexpr float RIBBON_MIN_SINE_SPEED = 15;
    static constexpr float RIBBON_SINE_ACC = -15;
    static constexpr float RIBBON_START_SPEED = 450;
    static constexpr float RIBBON_START_AMPL = 80;
    static constexpr float RIBBON_START_SINE_SPEED = 650;
    static constexpr float RIBBON_GRAVITY = 5000;
    static constexpr float RIBBONS_SHADOW_COLOR = 1719083008.f;
    static constexpr float FOILED_RIBBONS_COUNT = 5;
    static constexpr float directedRibbonDuration = 2;
    static constexpr float WHEEL_SPEED = 500;
    static constexpr int STRIPED_MAKER_SAFE_FIELD = 90;
    static constexpr float CAKE_BOMB_REMOVE_INTERVAL = 0.25f;
    static constexpr float particlesSpeed = 70;
    static constexpr float menuAnimationDuration = 0.9f;
    static constexpr int MIN_VOICE_SOUND_INTERVAL = 1500;
    static constexpr bool fastGame = false;
    static constexpr bool DEBUG_CANDY_DROP = false;
    static constexpr bool DISPLAY_PLAYFIELD_ENABLED_STATE = false;
    static constexpr bool PLAY_PRELOAD_COMPLETE_SOUND = false;
    static constexpr bool PLAY_CANDY_DROP_SOUND = false;
    static constexpr bool GAME_OVER_ON_OUT_OF_MOVES_AND_BOMB_EXPLOSED = true;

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
