/*
 * Checks the levels one at a time, then the campaign as a whole. checkLevels unpacks each
 * description into a LevelPlan and passes it through a series of rule functions, which report
 * through one Subject and go on after a broken rule, so a level can gather several complaints.
 * checkVariety compares the levels with each other, and looks only at those that can be unpacked.
 */
#include "board/model/PlayFieldCodes.h"
#include "builtin/ServerContent.h"
#include "dev/lint/LevelPlan.h"
#include "level/data/OrderItemTypes.h"
#include "level/views/ScoreGauge.h"
#include "net/Register.h"
#include "services/util/Utils.h"

#include <numeric>
#include <set>

namespace Lint {
namespace {

using namespace PlayFieldCodes;

// The position is the colour index that tiles use, and checkGoal cuts this list by the number of
// colours, so the order matters.
constexpr int ORDERS_BY_COLOUR_INDEX[] = {OrderItemTypes::SIMPLE_RED,    OrderItemTypes::SIMPLE_YELLOW,
                                          OrderItemTypes::SIMPLE_GREEN,  OrderItemTypes::SIMPLE_BLUE,
                                          OrderItemTypes::SIMPLE_VIOLET, OrderItemTypes::SIMPLE_ORANGE};
constexpr int SUGAR_KEY_SPAWNERS[] = {CANDY_CANON_K,   CANDY_CANON_IK,  CANDY_CANON_BK,  CANDY_CANON_TK,
                                      CANDY_CANON_ITK, CANDY_CANON_KTB, CANDY_CANON_IKB, CANDY_CANON_IKBT};

void checkLimits(const LevelPlan& plan, const Subject& level) {
    const auto& data = *plan.data;
    level.require(member(plan.description, "protocol") == 1.1, "the protocol is not 1.1");
    // The size is tested before the first element is read. The search looks for a neighbour that
    // is not larger, so 100, 200, 200 fails as well as a falling row.
    level.require(data.scoreNeeded.size() == 3 && data.scoreNeeded[0] > 0 &&
                      std::ranges::adjacent_find(data.scoreNeeded, std::greater_equal()) == data.scoreNeeded.end(),
                  "needs three ascending thresholds");
    level.require(member(ServerContent::shortRecord(plan.description), "scoreNeeded") == Json(data.scoreNeeded),
                  "its short record has other thresholds");
    // The move limit of a timed level is read from the raw description, not from the parsed data.
    if (data.type == LevelTypes::SCORE_TIME)
        level.require(member(plan.description, "moveLimit") == -1 && data.timeLimit > 0,
                      "a timed level needs seconds, and a \"moveLimit\" of -1 written out");
    else
        level.require(data.moveLimit > 0, "has no moves");
}

void checkStars(const LevelPlan& plan, const Subject& level) {
    const std::vector<int>& scoreNeeded = plan.data->scoreNeeded;
    // checkLimits has already complained about a wrong number of thresholds.
    if (scoreNeeded.size() != ScoreGauge::STAR_COUNT)
        return;
    const auto places = ScoreGauge::starPlaces(scoreNeeded);
    // Only neighbours are compared. Places count from 0 and the message from 1, so the first round
    // compares places 0 and 1 and speaks of stars 1 and 2.
    for (int star = 1; star < ScoreGauge::STAR_COUNT; ++star) {
        const float apart = glm::distance(places[star - 1], places[star]);
        level.require(apart >= ScoreGauge::STAR_SPACING, "stars {} and {} lie {:.0f} apart on the score dial, under {}",
                      star, star + 1, apart, ScoreGauge::STAR_SPACING);
    }
}

void checkKeys(const Json& description, const Subject& level) {
    for (const auto& entry : description.items()) {
        const std::string& key = entry.key();
        // A key that ends in Max needs a partner with the same stem: "bombMax" passes only if
        // "bombSpawn" is there too.
        const bool isLoneMax = key.ends_with("Max") && !description.contains(key.substr(0, key.size() - 3) + "Spawn");
        level.require(!isLoneMax && !key.ends_with("LowSpawn") && !key.ends_with("StopOnRemove") &&
                          key != "restrictedBoosters",
                      "the offline store drops \"{}\"", key);
        for (const char* piece : {"sugarKey", "luckyCandy", "mysteryCandy", "chameleonCandy"})
            level.require(!key.starts_with(piece), "\"{}\" spawns a piece that the game does not have", key);
    }
}

void checkPieces(const LevelPlan& plan, const Subject& level) {
    for (const TileData& tile : plan.tiles) {
        // Relies on the order of the codes: LUCKY_CANDY and every token code above it are refused.
        // The cover test below does the same from TOFFEE_TORNADO up.
        const bool hasPiece =
            tile.token() != BLOCKER_SPAWNER && tile.token() != CONTAINER && tile.token() < LUCKY_CANDY;
        level.require(hasPiece && tile.coverBlocker < TOFFEE_TORNADO &&
                          !ArrayContains(SUGAR_KEY_SPAWNERS, tile.spawnPlace),
                      "{} asks for a piece that the game does not have", tile.cell().ToString());
        // Colours count from 0, so with 5 in play, colour 4 passes and colour 5 does not.
        level.require(tile.color < plan.data->numberOfColors, "{} has a colour that is not in play",
                      tile.cell().ToString());
        level.require(tile.coverBlocker == NO_BLOCKER || tile.isSolid(), "{} has a cover with nothing to cover",
                      tile.cell().ToString());
    }
    // The opening fall takes one turn off the count.
    level.require(plan.countPieces(COLORED_GAME_OVER_TIMER) == 0 || plan.data->timeBombExplosionTurns >= 2,
                  "placed time bombs need 2 turns or more");
}

void checkGoal(const LevelPlan& plan, const Subject& level) {
    const auto& data = *plan.data;
    const bool hasJelly = std::ranges::any_of(plan.tiles, &TileData::elementToClear);
    // The comparison works both ways: a jelly level without jelly fails, and so does jelly on a
    // level of another type.
    level.require(hasJelly == (data.type == LevelTypes::BREAK), "jelly belongs on the jelly levels, and only there");

    level.require(data.type != LevelTypes::ORDER || !data.itemsToOrder.empty(), "orders nothing");
    // Drops the colours in play and keeps the rest: with 4 colours, violet and orange remain, and
    // an order for either is a complaint.
    const auto absentColours = std::span(ORDERS_BY_COLOUR_INDEX).subspan(data.numberOfColors);
    for (const OrderItem& item : data.itemsToOrder)
        level.require(!ArrayContains(absentColours, item.itemType()), "orders a colour that is not in play");

    if (data.type == LevelTypes::DROP_DOWN) {
        // The sum runs over both kinds: 2 of one and 1 of the other make 3, so from 1 to 3 may be
        // on screen.
        const int total = std::accumulate(data.ingrediends.begin(), data.ingrediends.end(), 0);
        level.require(data.ingrediends.size() <= 2 && total > 0, "needs one or two kinds of ingredient");
        level.require(data.numIngredientsOnScreen >= 1 && data.numIngredientsOnScreen <= total,
                      "\"numIngredientsOnScreen\" must be from 1 to the number of ingredients");
    }
}

} // namespace

Complaints checkLevels(const Content& content) {
    Complaints complaints;
    for (const Json& description : content.levels) {
        const Subject level = levelSubject(complaints, description);
        // The try block is inside the loop, so a rejected level costs one complaint and the next
        // level is still checked. Other exceptions leave the function.
        try {
            const LevelPlan plan(description);
            checkLimits(plan, level);
            checkStars(plan, level);
            checkKeys(description, level);
            checkPieces(plan, level);
            checkGoal(plan, level);
        } catch (const FormatError& error) {
            level.require(false, "the game rejects it: {}", error.what());
        }
    }
    return complaints;
}

Complaints checkVariety(const Content& content) {
    Complaints complaints;
    const Subject campaign(complaints, "campaign");
    campaign.require(std::ssize(content.levels) == Register::levelsCount, "needs {} levels", Register::levelsCount);

    // The key is the list of occupied cells as text. Tiles come row by row, so equal shapes give
    // equal keys, whatever pieces lie on them.
    std::map<std::string, int> levelByOutline;
    std::map<int, std::set<int>> episodesByType;
    for (const LevelPlan& plan : readableLevels(content)) {
        std::string outline;
        for (const TileData& tile : plan.tiles)
            outline += tile.cell().ToString();
        // emplace keeps an existing entry and returns it, so the first level with a shape finds
        // its own id and later ones find that of the first. If ids 3 and 8 share a shape, level 9
        // is told that it has the shape of level 4.
        const int first = levelByOutline.emplace(outline, plan.data->lid).first->second;
        levelSubject(complaints, plan.description)
            .require(first == plan.data->lid, "has the shape of level {}", first + 1);
        episodesByType[plan.data->type].insert(plan.data->episode);
    }
    // Steps through the type values as consecutive numbers. A type that no level has gets an empty
    // set here and so fails too; one that stays within a single episode also fails.
    for (int type = LevelTypes::SCORE_TIME; type <= LevelTypes::ORDER; ++type)
        campaign.require(episodesByType[type].size() > 1, "level type {} does not recur", type);
    return complaints;
}

} // namespace Lint
