#include "level/data/LevelDataShort.h"

#include "services/util/Utils.h"

LevelDataShort LevelDataShort::makeFromObject(const Json& object) {
    LevelDataShort level;
    const auto readNumber = [&object](const char* key, int& field) {
        if (const Json* value = findMember(object, key))
            field = Utils::Int(*value);
    };
    readNumber("lid", level.lid);
    readNumber("type", level.type);
    readNumber("stars", level.stars);
    readNumber("score", level.score);

    if (const Json* thresholds = findMember(object, "scoreNeeded"))
        level.scoreNeeded = Utils::IntList(*thresholds);
    for (const Json& booster : member(object, "restrictedBoosters")) {
        if (booster.is_string())
            level.restrictedBoosters.push_back(booster.get<std::string>());
    }
    if (const Json* flag = findMember(object, "unlocked")) {
        if (!flag->is_boolean())
            throw FormatError("\"unlocked\" is no boolean");
        level.unlocked = flag->get<bool>();
    }
    level.tutorial = member(object, "tutorial");
    return level;
}

std::vector<LevelDataShort> LevelDataShort::makeFromList(const Json& list) {
    if (!list.is_array())
        throw FormatError("the short level records are no list");
    std::vector<LevelDataShort> levels;
    for (const Json& object : list)
        levels.push_back(makeFromObject(object));
    return levels;
}
