#pragma once

/// What a spawn cell adds to the simple candies. The `NO_SIMPLE` kinds make nothing else.
enum class SpawnerType {
    BLOCKER,
    INGREDIENTS,
    BOMB,
    KEY,
    BOMB_BLOCKER,
    BOMB_INGREDIENT,
    BOMB_KEY,
    BLOCKER_INGREDIENT,
    BLOCKER_KEY,
    INGREDIENT_KEY,
    INGREDIENT_KEY_BOMB,
    INGREDIENT_KEY_BLOCKER,
    INGREDIENT_BOMB_BLOCKER,
    BOMB_BLOCKER_KEY,
    BOMB_BLOCKER_KEY_INGREDIENT,
    SIMPLE,
    STANDARD,
    BLOCKER_NO_SIMPLE,
    BOMB_NO_SIMPLE,
    BOMB_BLOCKER_NO_SIMPLE,
};
