#pragma once

#include "board/model/TokensColors.h"

#include <glm/vec3.hpp>

#include <optional>

class PlayField;

/// What a request may say about a piece beyond its type, cell and colour. Each piece reads the values it knows.
struct TokenParams {
    // Only for `PlayField::AddTokenFromObject`, which takes the whole request from this record.
    int tokenType = -1;
    int tileX = -1;
    int tileY = -1;
    int color = TokensColors::NONE;

    /// A cover code of `PlayFieldCodes`.
    int blocked = 0;
    std::optional<bool> awakeAnimation{};
    std::optional<int> explosionTurns{};
    int hp = 1;
    /// Of stripes: 1 horizontal, 0 vertical.
    int direction = 0;
    int viewType = 0;
    std::optional<bool> animateAppear{};
    float animateAppearDelay = 0;
    float delay = 0;
    float delayBeforeAppear = 0;
    bool bigBomb = false;
    bool availableActivate = true;
    bool activated = false;

    // The flight of a shot.
    glm::vec3 startPosition{};
    glm::vec3 endPosition{};
    /// The shot's own defaults stand in where these are absent.
    std::optional<float> startZ{};
    float endZ = 0;
    std::optional<float> lerpTime{};
};

/// The record with which a pooled piece is set up.
struct RecycleParams {
    int type = 0;
    int tileX = 0;
    int tileY = 0;
    PlayField* playField = nullptr;
    int color = 0;
    bool blocked = false;
    bool activated = false;
    TokenParams param{};
};
