#pragma once

#include "level/boosters/BoostersInfo.h"
#include "platform/core/Json.h"

/// One stack of boosters that the player owns.
class BoosterPackage {
public:
    /// Throws FormatError when the record is malformed.
    explicit BoosterPackage(const Json& record);
    BoosterPackage(std::string packageId, std::string boosterType, int amount, int firstLevel = 0,
                   std::vector<int> excludedLevelTypes = {});

    int count() const { return _count; }
    /// A package that runs out is no longer selected.
    void setCount(int value);
    void selectBooster() { selected = !selected; }
    /// Takes over the boosters of `other` when both are for the same levels.
    bool mergePackage(const BoosterPackage& other);

    std::string id;
    std::string type;
    /// One of BoosterTypes, or empty for an unknown type.
    std::string typeOfUse;
    /// Chosen for the next level.
    bool selected = false;
    /// The first level that offers it, counted from 1.
    int availabelInLevel = 0;
    /// The level types that do not offer it.
    std::vector<int> exseptionLevelTypes;
    /// Empty for every level.
    std::vector<int> useOnlyOnLevels;

private:
    int _count = 0;
};
