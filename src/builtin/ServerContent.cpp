/*
 * Reads the JSON resources behind the server's replies: one file per key of the initial data, and
 * one list of levels, from whose entries shortRecord copies four members, skipping absent ones.
 */
#include "builtin/ServerContent.h"

#include "platform/io/Resources.h"

namespace ServerContent {

const Json& initial(const std::string& key) {
    return Resources::json("content/server/" + key + ".json");
}

const Json& levels() {
    return Resources::json("levels/levels.json");
}

Json shortRecord(const Json& level) {
    Json record = Json::object();
    for (const char* key : {"lid", "type", "scoreNeeded", "tutorial"})
        if (const Json* value = findMember(level, key))
            record[key] = *value;
    return record;
}

} // namespace ServerContent
