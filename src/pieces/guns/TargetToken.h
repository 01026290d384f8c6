#pragma once

#include "board/model/TokenList.h"

/// One shot of a blocker remover.
struct TargetToken {
    BasicToken* token = nullptr;
    /// The shooter's `MergeTypes` kind and colour.
    int mergeType = -1;
    int shooterColor = -1;
    /// Seconds until the shot lands.
    float delay = 0;
};
