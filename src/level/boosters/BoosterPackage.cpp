#include "level/boosters/BoosterPackage.h"

#include "level/boosters/BoostersManager.h"
#include "services/util/Utils.h"

namespace {

const Json& required(const Json& record, const char* key) {
    const Json& value = member(record, key);
    if (value.is_null())
        throw FormatError(fmt::format("a booster package lacks \"{}\"", key));
    return value;
}

} // namespace

BoosterPackage::BoosterPackage(const Json& record)
    : id(Utils::Text(required(record, "id"))), type(Utils::Text(required(record, "type"))),
      typeOfUse(BoostersManager::determineBoosterType(type)), _count(Utils::Int(required(record, "count"))) {
    const Json& restrictions = member(record, "restrictions");
    if (restrictions.is_null())
        return;
    if (const Json* level = findMember(restrictions, "availableInLevel"))
        availabelInLevel = Utils::Int(*level);
    exseptionLevelTypes = Utils::IntList(required(restrictions, "levelTypes"));
}

void BoosterPackage::setCount(int value) {
    _count = value;
    if (_count == 0)
        selected = false;
}

bool BoosterPackage::mergePackage(const BoosterPackage& other) {
    if (useOnlyOnLevels != other.useOnlyOnLevels)
        return false;
    _count += other._count;
    return true;
}
