/*
 * Carries the booster package that the menu is to announce.
 */
#pragma once

#include "level/boosters/BoosterPackage.h"

#include <memory>

/// For "availableBoosterMenu".
struct AvailableBoosterMenuParams {
    std::shared_ptr<BoosterPackage> boosterPackage;
};
