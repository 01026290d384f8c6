/*
 * Reduces the server's object for a level to a set of checked and defaulted keys. fromObject reads
 * the id and version first, since both the fields and the description carry them, then fills the
 * description key by key, with the helpers supplying spawn rules and lists. Optional keys fall
 * back to values such as 0, -1, false, null or an empty list, while the score thresholds, the
 * protocol and the play field have to be there.
 */
#include "net/offline/catalogue/LevelData.h"

#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {
namespace {

/// The three keys of a piece's spawn rule, in the order in which they are written. The rule is kept only when the
/// first is set.
struct SpawnGroup {
    const char* piece;
    std::array<std::string_view, 3> suffixes;
};

constexpr std::string_view SPAWN = "Spawn", MAX = "Max", MOVES_BASED = "MovesBased";

constexpr SpawnGroup SPAWN_GROUPS[] = {
    {"licorice", {SPAWN, MAX, MOVES_BASED}},       {"timeBomb", {SPAWN, MOVES_BASED, MAX}},
    {"extraTime", {SPAWN, MAX, MOVES_BASED}},      {"ingredient", {SPAWN, MAX, MOVES_BASED}},
    {"blockerRemover", {SPAWN, MAX, MOVES_BASED}}, {"stripedMaker", {SPAWN, MAX, MOVES_BASED}},
    {"luckyCandy", {SPAWN, MAX, MOVES_BASED}},     {"mysteryCandy", {MAX, SPAWN, MOVES_BASED}},
    {"chameleonCandy", {MAX, SPAWN, MOVES_BASED}}, {"sugarKey", {MAX, SPAWN, MOVES_BASED}},
};

bool optionalFlag(const Json& obj, const std::string& key) {
    return !member(obj, key).is_null() && Fields::flag(obj, key);
}

// For "ingredientSpawn" a density other than -1 wins over the plain value: density 3 beside a
// spawn of 5 gives 3, and without a density the result is 5.
int spawnValue(const Json& obj, const std::string& key) {
    const int density = key == "ingredientSpawn" ? Fields::integer(obj, "ingredientSpawnDensity", -1) : -1;
    return density != -1 ? density : Fields::integer(obj, key, -1);
}

void addSpawnRules(const Json& obj, Json& description) {
    for (const SpawnGroup& group : SPAWN_GROUPS) {
        Json rule = Json::object();
        for (const std::string_view suffix : group.suffixes) {
            const std::string key = group.piece + std::string(suffix);
            rule[key] = suffix == MOVES_BASED ? Json(optionalFlag(obj, key)) : Json(spawnValue(obj, key));
        }
        // The first value written decides for the whole group, which relies on Json keeping
        // insertion order. With licoriceSpawn 2 alone, the description gains that 2, a licoriceMax
        // of -1 and a licoriceMovesBased of false; with licoriceMax 4 alone, all three keys are
        // dropped.
        if (rule.front() != -1)
            description.update(rule);
    }
}

/// Each element of the list under `key` through `read`; an absent or null list is empty.
template <class Read>
Json readEach(const Json& obj, std::string_view key, Read read) {
    Json result = Json::array();
    if (const Json& list = member(obj, key); !list.is_null())
        for (const Json& element : Fields::asList(list))
            result.push_back(read(element));
    return result;
}

Json orderGoal(const Json& goal) {
    return {{"amount", Fields::integer(goal, "amount")}, {"itemType", Fields::integer(goal, "itemType")}};
}

} // namespace

LevelData LevelData::fromObject(const Json& obj) {
    LevelData level;
    // The saved description has no "_id", so its id is found under "lid" when it is read back.
    level.id = Fields::integer(obj, findMember(obj, "_id") ? "_id" : "lid");
    level.version = Fields::integer(obj, "version", 0);

    Json& out = level.description;
    out["lid"] = level.id;
    out["version"] = level.version;
    out["type"] = Fields::integer(obj, "type");
    out["moveLimit"] = Fields::integer(obj, "moveLimit", 0);
    out["timeLimit"] = Fields::integer(obj, "timeLimit", 0);
    out["numberOfColours"] = Fields::integer(obj, "numberOfColours");
    out["timeBombExplosionTurns"] = Fields::integer(obj, "timeBombExplosionTurns", -1);
    // Written as 0 whatever the object holds.
    out["status"] = 0;
    out["stars"] = 0;
    out["numIngredientsOnScreen"] = Fields::integer(obj, "numIngredientsOnScreen", 0);
    out["episode"] = Fields::integer(obj, "episode");
    out["protocol"] = Fields::decimal(Utils::Float(Fields::required(obj, "protocol")));
    // Copied as it stands, and left out altogether unless it is an array.
    if (member(obj, "s").is_array())
        out["s"] = obj["s"];
    out["scoreNeeded"] = Utils::IntList(Fields::required(obj, "scoreNeeded"));
    out["portals"] = readEach(obj, "portals", Utils::IntList2);
    const Json& ingredients = member(obj, "ingredients");
    // Null stays null here, so that it remains distinct from an empty list.
    out["ingredients"] = ingredients.is_null() ? Json() : Json(Utils::IntList(ingredients));
    // An order list without goals leaves no key behind.
    if (Json goals = readEach(obj, "itemsToOrder", orderGoal); !goals.empty())
        out["itemsToOrder"] = std::move(goals);
    out["movingTiles"] = Fields::keptList(obj, "movingTiles");
    out["is_tutorial"] = optionalFlag(obj, "is_tutorial_");
    out["playField"] = Utils::IntList2(Fields::required(obj, "playField"));
    addSpawnRules(obj, out);
    out["restrictedBoosters"] = Fields::keptList(obj, "restrictedBoosters");
    out["goldRewards"] = findMember(obj, "goldRewards") ? Fields::keptList(obj, "goldRewards") : Json();
    return level;
}

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
