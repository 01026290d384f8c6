/*
 * Reads the brief level records, one by one or as a list, into plain structs. Missing numbers
 * become 0 here, not the -1 of LevelData, and missing thresholds leave their list empty.
 */
#include "level/data/LevelDataShort.h"

#include "services/util/RecordReading.h"

LevelDataShort LevelDataShort::makeFromObject(const Json& object) {
    LevelDataShort level;
    level.lid = intMemberOr(object, "lid", 0);
    level.type = intMemberOr(object, "type", 0);
    level.stars = intMemberOr(object, "stars", 0);
    level.score = intMemberOr(object, "score", 0);

    if (const Json* thresholds = findMember(object, "scoreNeeded"))
        level.scoreNeeded = Utils::IntList(*thresholds);
    // An entry that is no string is skipped without an error, so one odd entry does not cost the
    // whole record.
    for (const Json& booster : member(object, "restrictedBoosters"))
        if (booster.is_string())
            level.restrictedBoosters.push_back(booster.get<std::string>());
    level.unlocked = flagMember(object, "unlocked");
    level.tutorial = member(object, "tutorial");
    return level;
}

std::vector<LevelDataShort> LevelDataShort::makeFromList(const Json& list) {
    if (!list.is_array())
        throw FormatError("the short level records are no list");
    return readList(list, makeFromObject);
}
