/*
 * Builds a stack from a record or from plain values, and keeps its count and selection consistent.
 * Both constructors derive typeOfUse from type, so type must stay declared before it in the class.
 */
#include "level/boosters/BoosterPackage.h"

#include "level/boosters/BoostersManager.h"
#include "services/util/Amounts.h"
#include "services/util/RecordReading.h"

BoosterPackage::BoosterPackage(const Json& record)
    : id(Utils::Text(requiredMember(record, "id"))), type(Utils::Text(requiredMember(record, "type"))),
      typeOfUse(BoostersManager::determineBoosterType(type)), _count(Amounts::read(requiredMember(record, "count"))) {
    // Restrictions may be missing, and so may availableInLevel, but levelTypes is required once
    // restrictions exist.
    const Json& restrictions = member(record, "restrictions");
    if (restrictions.is_null())
        return;
    if (const Json* level = findMember(restrictions, "availableInLevel"))
        availabelInLevel = Utils::Int(*level);
    exseptionLevelTypes = Utils::IntList(requiredMember(restrictions, "levelTypes"));
}

BoosterPackage::BoosterPackage(std::string packageId, std::string boosterType, int amount, int firstLevel,
                               std::vector<int> excludedLevelTypes)
    : id(std::move(packageId)), type(std::move(boosterType)), typeOfUse(BoostersManager::determineBoosterType(type)),
      availabelInLevel(firstLevel), exseptionLevelTypes(std::move(excludedLevelTypes)), _count(amount) {}

void BoosterPackage::setCount(int value) {
    _count = value;
    if (_count == 0)
        selected = false;
}

bool BoosterPackage::mergePackage(const BoosterPackage& other) {
    // The lists must match in order too. Counts of 3 and 2 for equal lists give 5 here, and
    // `other` keeps its 2.
    if (useOnlyOnLevels != other.useOnlyOnLevels)
        return false;
    _count = Amounts::add(_count, other._count);
    return true;
}
