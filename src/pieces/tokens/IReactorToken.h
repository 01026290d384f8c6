#pragma once

#include "board/matching/TokenRemoveResult.h"

#include <optional>

/// A piece that answers the removal of a piece next to it.
class IReactorToken {
public:
    virtual ~IReactorToken() = default;
    virtual std::optional<TokenRemoveResult> react(float delay) = 0;
};
