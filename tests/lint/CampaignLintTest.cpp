/*
 * Feeds the lint checks content that is sound or spoiled in one place and looks for the matching
 * complaint. The shipped campaign must pass without any. For the rest, a small board is built in
 * code or the shipped data is copied, one JSON value is replaced, and the complaints are searched
 * for a fragment of text. Falling pieces get boards of their own, drawn as rows of characters.
 */
#include "dev/lint/Lint.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace Lint;

Complaints lint(const Content& content) {
    Complaints all;
    // The braced list compiles only while these checks share one signature. The checks of
    // translations and of names are not in it, so a clean result here says nothing about them.
    for (const auto check : {checkLevels, checkBoards, checkVariety, checkTutorials, checkNewPlayer, checkShop}) {
        const Complaints found = check(content);
        all.insert(all.end(), found.begin(), found.end());
    }
    return all;
}

/// A jelly-free board of 3 by 3 in the middle, fed along its top row, with exits along its bottom row.
Json smallLevel() {
    constexpr int CANDY = 0x11;
    Json level = Json::parse(R"({"lid": 0, "type": 2, "protocol": 1.1, "moveLimit": 9, "numberOfColours": 4,
        "scoreNeeded": [1, 2, 3], "ingredients": [1], "numIngredientsOnScreen": 1})");
    // Rows come first: `playField[y][x]`. A 0 is a cell without a tile, bit `1 << 20` makes a cell
    // feed pieces and `2 << 20` makes it an exit.
    level["playField"] = std::vector(9, std::vector(9, 0));
    for (const int x : {3, 4, 5}) {
        level["playField"][3][x] = CANDY | 1 << 20;
        level["playField"][4][x] = CANDY;
        level["playField"][5][x] = CANDY | 2 << 20;
    }
    return level;
}

/// A drop level drawn from the top left corner: `.` no tile, `o` a candy, `x` a candy on an exit, `v` an ordinary
/// spawner, `s` a spawner of candies only, `i` one of candies and ingredients, `m` a candy on a tile that moves.
Json dropLevel(const std::vector<std::string>& rows) {
    // Unlike the constant in `smallLevel`, this one leaves out the low bits, because the table
    // adds them: `o` gives 0x10 | 1 = 0x11, `m` gives 0x12.
    constexpr int CANDY = 0x10;
    const std::map<char, int> codes = {
        {'o', 1}, {'x', 1 | 2 << 20}, {'v', 1 | 1 << 20}, {'s', 1 | 19 << 20}, {'i', 1 | 4 << 20}, {'m', 2}};
    // Only the board is replaced; goals, colours and moves stay those of the small level.
    Json level = smallLevel();
    level["playField"] = std::vector(9, std::vector(9, 0));
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (std::size_t x = 0; x < rows[y].size(); ++x)
            if (codes.contains(rows[y][x]))
                level["playField"][y][x] = CANDY | codes.at(rows[y][x]);
    return level;
}

// One replacement and the fragment of a complaint that it must cause. `path` is a JSON pointer;
// `value` is JSON text, so a string needs its own quotes inside, as in `"lives"`.
struct Fault {
    const char* path;
    const char* value;
    const char* complaint;
};

// A member that is missing, such as `/portals` in the small level, is created by the lookup, so a
// fault can add data as well as change it.
void spoil(Json& data, const Fault& fault) {
    data[Json::json_pointer(fault.path)] = Json::parse(fault.value);
}

TEST(CampaignLint, PassesTheShippedCampaign) {
    EXPECT_THAT(lint(Content::shipped()), testing::IsEmpty());
}

TEST(CampaignLint, FindsTheFaultsOfALevel) {
    const auto complaintsOf = [](const Json& level) {
        const Content content{Json::array({level})};
        return fmt::format("{}{}", fmt::join(checkLevels(content), "\n"), fmt::join(checkBoards(content), "\n"));
    };
    // The untouched level must be free of complaints, otherwise a fragment found below might not
    // come from the fault.
    ASSERT_EQ(complaintsOf(smallLevel()), "");

    // Paths name the row first, complaints the column: `/playField/3/4` is Point (4,3), and 17
    // (0x11) there is a candy without the feeding bit. Portals and moving tiles give x before y.
    // In the loop, a piece leaves (3,5) for (4,4), falls to (4,5), leaves for (3,4) and falls to
    // (3,5) again. The block at (5,4) that moves by -1 runs into the tile at (4,4).
    const Fault faults[] = {
        {"/playField", "null", "the game rejects it"},
        {"/scoreNeeded", "[1, 3, 3]", "ascending"},
        {"/scoreNeeded", "[100, 115, 300]", "stars 1 and 2 lie 12 apart on the score dial"},
        {"/numberOfColours", "3", "4 to 6 colours"},
        {"/licoriceMax", "2", "the offline store drops"},
        {"/itemsToOrder", R"([{"amount": 5, "itemType": 5}])", "orders a colour that is not in play"},
        {"/playField/4/4", "161", "a piece that the game does not have"},
        {"/playField/4/4", "65", "2 turns or more"},
        {"/playField/3/4", "17", "nothing feeds Point (4,3)"},
        {"/playField/4/6", "17", "not centred"},
        {"/playField/4", "[0, 0, 0, 0, 0, 0, 0, 0, 0]", "never falls on to an exit"},
        {"/portals", "[[[3, 5], [4, 4]]]", "is not drawn"},
        {"/portals", "[[[3, 4, 13], [4, 4, 13]]]", "a tile lies under"},
        {"/portals", "[[[3, 5, 13], [4, 4, 13]], [[4, 5, 13], [3, 4, 13]]]", "loop"},
        {"/movingTiles", R"([{"id": 0, "x": 5, "y": 4, "motion": [{"t": "m", "v1": 1}]}])", "does not return"},
        {"/movingTiles", R"([{"id": 0, "x": 5, "y": 4, "yoyo": true, "motion": [{"t": "m", "v1": -1}]}])", "hits"},
    };
    for (const Fault& fault : faults) {
        // Each fault gets a fresh level, so faults do not add up.
        Json level = smallLevel();
        spoil(level, fault);
        EXPECT_THAT(complaintsOf(level), testing::HasSubstr(fault.complaint));
    }
}

TEST(CampaignLint, RefusesALevelWhoseFallLeavesAnIngredientStanding) {
    // `rows` is a drawing for `dropLevel`, and `extra` is a JSON object whose members are laid
    // over the finished level.
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* extra;
        /// The trapped cells; empty for a sound level.
        std::string trapped;
    };
    // In the first case an ingredient falls from (0,0) to (0,1) and stops above the gap at (0,2).
    // It cannot slide to (1,2), since that cell is filled from straight above, so both cells are
    // trapped. The next two boards keep the gap but let no ingredient into that column: its
    // spawner makes candies only, or other spawners are the ones made for ingredients. In the
    // portal cases the piece leaves (0,1) for (2,2), which is sound only if (2,2) is an exit.
    const Case cases[] = {
        {"a corner over a gap, fed from straight above beside it",
         {"vvv", "ooo", ".oo", "ooo", "xxx"},
         "{}",
         "Point (0,0) Point (0,1)"},
        {"the same corner letting in candies only", {"svv", "ooo", ".oo", "ooo", "xxx"}, "{}", ""},
        {"an ordinary spawner beside one made for ingredients", {"vii", "ooo", ".oo", "ooo", "xxx"}, "{}", ""},
        {"a spawner over nothing, whose piece slides into a cell that only a slide fills",
         {"v..", ".o.", ".x."},
         "{}",
         ""},
        {"the same slide, with that cell fed from straight above", {"vs.", ".o.", ".x."}, "{}", "Point (0,0)"},
        {"a portal into a pocket",
         {"vv.", "oo.", ".xo"},
         R"({"portals": [[[0, 1, 13], [2, 2, 13]]]})",
         "Point (0,0) Point (0,1) Point (2,2)"},
        {"a portal on to an exit", {"vv.", "oo.", ".xx"}, R"({"portals": [[[0, 1, 13], [2, 2, 13]]]})", ""},
        {"a gap that a block bridges in turn",
         {"v.", "o.", "m.", "xx"},
         R"({"movingTiles": [{"id": 0, "x": 0, "y": 2, "motion": [{"t": "m", "v1": 1}, {"t": "m", "v1": -1}]}]})",
         ""},
        {"the same gap without its block", {"v.", "o.", "..", "xx"}, "{}", "Point (0,0) Point (0,1)"},
    };
    for (const Case& each : cases) {
        Json level = dropLevel(each.rows);
        level.update(Json::parse(each.extra));
        const Complaints complaints = checkBoards(Content{Json::array({level})});
        // These boards lie in the corner rather than the middle, so other complaints may turn up;
        // only the one about the fall counts.
        const auto trap = std::ranges::find_if(complaints, [](const std::string& complaint) {
            return complaint.find("never falls on to an exit") != std::string::npos;
        });
        // `*trap` is evaluated only when the expectation fails, which means that a complaint was
        // found and the iterator can be read. In the other branch the fragment runs from "at" to
        // "never", so the list of cells must match in full, with none added or left out.
        if (each.trapped.empty())
            EXPECT_EQ(trap, complaints.end()) << each.what << ": " << *trap;
        else
            EXPECT_THAT(complaints,
                        testing::Contains(testing::HasSubstr("comes to rest at " + each.trapped + " never")))
                << each.what;
    }
}

TEST(CampaignLint, FindsTheFaultsOfTheTutorialsAndTheServerData) {
    const Content shipped = Content::shipped();
    // Joining both parts under one root lets a single path reach either the levels or the server
    // data.
    const Json both = {{"levels", shipped.levels}, {"server", shipped.server}};
    // The numbers in the paths are positions in the shipped data, so reordering that data moves
    // the faults. A complaint may name what was left behind: giving the first level's tutorial the
    // id 1 leaves tutorial 0 on 0 levels.
    const Fault faults[] = {
        {"/levels/0/tutorial/id", "1", "tutorial 0: is on 0 levels"},
        {"/levels/0/tutorial/steps/0/swapedPair", R"([{"x": 4, "y": 7}, {"x": 4, "y": 1}])", "neither matches"},
        {"/levels/0/tutorial/steps/0", R"({"desriptionInd": "text"})", "the tutorial's steps are B"},
        {"/server/boosters/0/restrictions/availableInLevel", "149", "opens on another level"},
        {"/server/mapEpisodes/1/packId", R"("lives")", "episode 1: must name a pack"},
        {"/server/purchases/0/sort", "9", "packs of gold"},
        {"/server/purchases/0/finalPrice", "0.5", "is not whole"},
        {"/server/offers/0/showParams/0/showPoint", R"("levelWin")", "its rule must be"},
    };
    for (const Fault& fault : faults) {
        Json data = both;
        spoil(data, fault);
        const Content content{data["levels"], data["server"]};
        // The fragment may come from any of the three checks, and further complaints do no harm.
        const Complaints found[] = {checkTutorials(content), checkNewPlayer(content), checkShop(content)};
        EXPECT_THAT(found, testing::Contains(testing::Contains(testing::HasSubstr(fault.complaint)))) << fault.path;
    }
}

} // namespace
