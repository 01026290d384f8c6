#pragma once

#include "board/model/PlayFieldCodes.h"

#include <vector>

/// The piece types that one spawn cell may make. The spawner tries the boosters, the elements, then the common ones.
struct ISpawner {
    virtual ~ISpawner() = default;

    bool conteinTokenType(int tokenType) const {
        using PlayFieldCodes::ArrayContains;
        return ArrayContains(boostersQueue, tokenType) || ArrayContains(elementsQueue, tokenType) ||
               ArrayContains(commonElementsQueue, tokenType);
    }

    std::vector<int> boostersQueue;
    std::vector<int> elementsQueue;
    std::vector<int> commonElementsQueue;
};
