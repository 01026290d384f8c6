/*
 * Turns the JSON description of a level into a LevelData and refuses, with a FormatError, one that
 * breaks the rules checked here. CreateFromObject first renames an outdated key, then lets a chain
 * of readers fill the same object, each checking what it reads. Their order matters, since the
 * spawn rules use the ingredient amounts that the goals supply. Two program-wide settings are
 * changed at the very end, when nothing can be refused any more.
 */
#include "level/data/LevelData.h"

#include "board/model/PlayFieldCodesBitwiseProcessor.h"
#include "board/model/TokenTypes.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "services/util/Utils.h"

#include <numeric>

namespace Match3Core::Level {
namespace {

/// With three, a board of nine columns lines up again at almost every fall, and a turn cascades for minutes.
constexpr int MIN_COLORS = 4;
constexpr int MAX_COLORS = 6;
constexpr std::size_t STAR_COUNT = 3;
/// Of moves, seconds, turns or pieces. It is more than any level lasts, and no sum of such counts overflows.
constexpr int MAX_COUNT = 9999;
/// Of orders, or of kinds of ingredients.
constexpr std::size_t MAX_GOALS = 100;

void require(bool condition, std::string_view what) {
    if (!condition)
        throw FormatError(fmt::format("level description: {}", what));
}

const Json& asList(const Json& value, std::string_view name) {
    require(value.is_array(), fmt::format("\"{}\" is no list", name));
    return value;
}

/// A list that may be missing.
Json optionalList(const Json& description, std::string_view key) {
    // The result is returned by value because the empty array for a missing key is a temporary, to
    // which a reference would dangle.
    const Json& value = member(description, key);
    return value.is_null() ? Json::array() : asList(value, key);
}

int requiredInt(const Json& value) {
    // A missing number elsewhere becomes -1, which a list entry or an order could not be told
    // apart from, so null is refused before the conversion.
    require(!value.is_null(), "a number is missing");
    return Utils::Int(value);
}

// Clamps instead of refusing: 20000 becomes 9999, while -1, the mark of a missing number, passes
// unchanged.
int limited(int count) {
    return std::clamp(count, -MAX_COUNT, MAX_COUNT);
}

bool isOnBoard(int x, int y) {
    return x >= 0 && x < LevelConfig::PLAY_FIELD_WIDTH && y >= 0 && y < LevelConfig::PLAY_FIELD_HEIGHT;
}

void readNumbers(LevelData& level, const Json& description) {
    const auto number = [&description](const char* key) { return Utils::Int(member(description, key)); };
    level.protocol = Utils::Float(member(description, "protocol"));
    level.lid = number("lid");
    level.type = number("type");
    level.episode = number("episode");
    level.moveLimit = limited(number("moveLimit"));
    level.numberOfColors = number("numberOfColours");
    level.timeLimit = limited(number("timeLimit"));
    level.stars = number("stars");
    level.timeBombExplosionTurns = limited(number("timeBombExplosionTurns"));
    level.numIngredientsOnScreen = number("numIngredientsOnScreen");
    // A missing colour count arrives as -1 and so fails this check too.
    require(level.numberOfColors >= MIN_COLORS && level.numberOfColors <= MAX_COLORS, "there must be 4 to 6 colours");
}

void readSeeds(LevelData& level, const Json& description) {
    if (const Json* seeds = findMember(description, "s")) {
        require(asList(*seeds, "s").size() >= 2, "\"s\" needs two entries");
        level.randomSeed1 = LevelData::GetList((*seeds)[0]);
        level.randomSeed2 = LevelData::GetListOfLists((*seeds)[1]);
    }
}

void readGoals(LevelData& level, const Json& description) {
    for (const Json& order : optionalList(description, "itemsToOrder")) {
        const OrderItem item(limited(requiredInt(member(order, "amount"))), requiredInt(member(order, "itemType")));
        // Checking after construction is fine: an unknown kind merely gives the item no patterns
        // and no bonus, and the throw then discards it.
        require(OrderItemTypes::isKnown(item.itemType()), "an order is of an unknown kind");
        level.itemsToOrder.push_back(item);
    }
    level.scoreNeeded = LevelData::GetList(asList(member(description, "scoreNeeded"), "scoreNeeded"));
    require(level.scoreNeeded.size() >= STAR_COUNT, "there must be three score thresholds");
    for (const int count : LevelData::GetList(optionalList(description, "ingredients")))
        level.ingrediends.push_back(limited(count));
    // With at most 100 entries of at most 9999 each, the ingredients add up to no more than
    // 999900, so the sum in readSpawnRules fits an int.
    require(level.itemsToOrder.size() <= MAX_GOALS && level.ingrediends.size() <= MAX_GOALS,
            "there are too many goals");
}

void readBoard(LevelData& level, const Json& description) {
    level.playField = LevelData::GetListOfLists(asList(member(description, "playField"), "playField"));
    require(std::ssize(level.playField) == LevelConfig::PLAY_FIELD_HEIGHT, "the board must have nine rows");
    for (const std::vector<int>& row : level.playField)
        require(std::ssize(row) == LevelConfig::PLAY_FIELD_WIDTH, "a row must have nine cells");

    for (const Json& entry : optionalList(description, "portals")) {
        const auto& portal = level.portals.emplace_back(LevelData::GetListOfLists(entry));
        require(portal.size() >= 2, "a portal needs two ends");
        // An end starts with x and then y; a third number may follow and is not checked.
        for (const std::vector<int>& end : portal)
            require(end.size() >= 2 && isOnBoard(end[0], end[1]), "a portal lies off the board");
    }

    level.movingTiles = MovingTileData::vectorFromObjects(member(description, "movingTiles"));
    for (const MovingTileData& tile : level.movingTiles)
        require(isOnBoard(tile.x, tile.y), "a moving tile lies off the board");
}

void readSpawnRules(LevelData& level, const Json& description) {
    for (const auto& [tokenType, name] : LevelConfig::spawnedTokenTypes)
        level.setSpawnParams(TokenSpawnParams::fromObject(description, tokenType, name, 0, 0, false));
    // Caps the ingredients on the board at the total that the level asks for: with amounts 2 and
    // 1, a maxOnField of 5 drops to 3. This has to follow the loop above, because getSpawnParams
    // throws for a type that has no entry yet. Without an ingredients list the rule stays as it
    // was read.
    if (!member(description, "ingredients").is_null()) {
        int& maxOnField = level.getSpawnParams(TokenTypes::DROP_DOWN_TARGET).maxOnField;
        maxOnField = std::min(maxOnField, std::accumulate(level.ingrediends.begin(), level.ingrediends.end(), 0));
    }
}

} // namespace

std::shared_ptr<LevelData> LevelData::CreateFromObject(Json description) {
    // The older name of the ingredients' spawn rate.
    if (const Json* density = findMember(description, "ingredientSpawnDensity")) {
        // density points into the object being changed, so its value is copied before the old key
        // is erased. If both names are present, the older one's value wins.
        description["ingredientSpawn"] = Json(*density);
        description.erase("ingredientSpawnDensity");
    }

    auto level = std::make_shared<LevelData>();
    readNumbers(*level, description);
    readSeeds(*level, description);
    readGoals(*level, description);
    readBoard(*level, description);
    readSpawnRules(*level, description);
    for (const Json& record : optionalList(description, "boosters"))
        level->boosters.emplace_back(record);
    if (const Json* text = findMember(description, "status")) {
        // A missing status leaves the text empty, but one that is present must not be null.
        require(!text->is_null(), "\"status\" is null");
        level->status = Utils::Text(*text);
    }

    // These settings outlive the level object. Setting them after all the reading means that a
    // refused description leaves the previous values in force.
    PlayFieldCodesBitwiseProcessor::SetDecodingType(level->protocol);
    Register::numberOfColors = level->numberOfColors;
    return level;
}

std::vector<int> LevelData::GetList(const Json& value) {
    std::vector<int> list;
    if (value.is_object()) {
        // The object form always gives six entries: 3 at key 0 and 5 at key 2 become 3, 0, 5, 0,
        // 0, 0. The list form below keeps its own length.
        list.resize(MAX_COLORS);
        for (const auto& entry : value.items()) {
            const int index = Utils::Int(entry.key());
            require(index >= 0 && index < MAX_COLORS, "a list position is out of range");
            list[index] = requiredInt(entry.value());
        }
        return list;
    }
    require(value.is_array(), "a list of numbers is missing");
    for (const Json& element : value)
        list.push_back(requiredInt(element));
    return list;
}

std::vector<std::vector<int>> LevelData::GetListOfLists(const Json& list) {
    require(list.is_array(), "a list of lists is missing");
    std::vector<std::vector<int>> lists;
    for (const Json& element : list) {
        // GetList would also take an object, so this check is what limits the inner elements to
        // real lists.
        require(element.is_array(), "a list of numbers is missing");
        lists.push_back(GetList(element));
    }
    return lists;
}

} // namespace Match3Core::Level
