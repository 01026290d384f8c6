/*
 * Checks that each tutorial the game triggers sits on exactly one level and that its steps can be
 * carried out there. checkTutorials finds the level for each row of TRIGGERS, and checkSteps turns
 * the steps into a string of letters that has to match the row's pattern. The first fixed move is
 * tried on the preset board by checkFirstMove, with the help of merges and matches. For a
 * booster's tutorial, checkBooster compares the level with the booster's own restrictions.
 */
#include "board/model/PlayFieldCodes.h"
#include "dev/lint/LevelPlan.h"
#include "level/boosters/BoostersManager.h"
#include "level/tutorial/TutorialTypes.h"

#include <regex>

namespace Lint {
namespace {

using namespace PlayFieldCodes;

/// A tutorial that the game triggers.
struct Trigger {
    // Compared with the "id" in a level's "tutorial".
    int id;
    /// The steps that it asks for, as a pattern: B points at a button, F shows a fixed move, S searches for one.
    const char* steps;
    // Stays null for a tutorial without a booster. When it is set, checkFirstMove leaves out the
    // test for a match.
    const char* booster = nullptr;
};

// A piece that a booster brings lands at random, so its move has to be searched for.
constexpr Trigger TRIGGERS[] = {
    {TutorialTypes::FIRST_MATCH_TUTORIAL, "[FS]+"},
    {TutorialTypes::STRIPED, "[FS]+"},
    {TutorialTypes::FOILED, "[FS]+"},
    {TutorialTypes::COLOR_BOMB, "[FS]+"},
    {TutorialTypes::MULTI_STRIPPED, "[FS]+"},
    {TutorialTypes::ORDER, "[FS]+"},
    {TutorialTypes::CLEAR_BLOCKER, "[FS]+"},
    {TutorialTypes::CLEAR_TUTORIAL, "[FS]"},
    {TutorialTypes::INGREDIENTS, "[FS]"},
    {TutorialTypes::STRIPED_WRAPPED, "BBS", BoostersManager::STRIPE_WRAPPED},
    {TutorialTypes::LADY_BUG, "BBS", BoostersManager::LADY_BUG},
    {TutorialTypes::FRUIT_WHEEL, "BBS", BoostersManager::FRUIT_WHEEL},
    {TutorialTypes::FRUIT_BOMB_TUTORIAL, "BBS", BoostersManager::FRUIT_BOMB},
    {TutorialTypes::TOKEN_REMOVER, "B[FS]", BoostersManager::TOKEN_REMOVER},
    {TutorialTypes::FREE_SWITCH, "B[FS]", BoostersManager::FREE_SWITCH},
    {TutorialTypes::EXTRA_MOVE, "B", BoostersManager::EXTRA_MOVES5},
    {TutorialTypes::EXTRA_TIME, "B", BoostersManager::EXTRA_TIME},
    {TutorialTypes::BOMB_COOLER, "B", BoostersManager::BOMB_COOLER},
};

// The order of the tests decides: a step with both cells and a swap is fixed even if it also has a
// "tokenCount", and a step with none of these counts as a button.
char kindOf(const Json& step) {
    if (step.contains("tokensToIlluminate") && step.contains("swapedPair"))
        return 'F';
    return step.contains("tokenCount") ? 'S' : 'B';
}

// A colour bomb merges with whatever is next to it, while striped and foiled pieces need another
// of their kind on the other side.
bool merges(const TileData& a, const TileData& b) {
    constexpr int SPECIALS[] = {STRIPED_HORIZONTAL, STRIPED_VERTICAL, FOILED};
    return a.token() == COLOR_BOMB || b.token() == COLOR_BOMB ||
           (ArrayContains(SPECIALS, a.token()) && ArrayContains(SPECIALS, b.token()));
}

/// Whether the piece on `from` makes a line of preset colours when it goes to `to`.
bool matches(const LevelPlan& plan, Point from, Point to) {
    const int colour = plan[from].color;
    // Counts the neighbours beyond `to`, not `to` itself, and stops at `from`, because the piece
    // has left that cell. Going from (2,0) to (3,0) with the same colour on (4,0) and (5,0) gives
    // 2, which with the moved piece makes a line of three.
    const auto run = [&](Point direction) {
        int length = 0;
        for (Point cell = to + direction; cell != from && plan[cell].color == colour; cell = cell + direction)
            ++length;
        return length;
    };
    // NONE is ruled out before any run is walked; otherwise cells without a preset colour would
    // count as equal.
    return colour != TokensColors::NONE && (run({1, 0}) + run({-1, 0}) >= 2 || run({0, 1}) + run({0, -1}) >= 2);
}

void checkFirstMove(const LevelPlan& plan, const Json& step, bool isBoosterMove, const Subject& level) {
    std::vector<Point> pair;
    for (const Json& cell : step.at("swapedPair"))
        pair.push_back({cell.at("x"), cell.at("y")});
    const bool areFree = std::ranges::all_of(
        pair, [&](Point cell) { return plan[cell].isSolid() && plan[cell].coverBlocker == NO_BLOCKER; });
    // The emptiness test is needed, since all_of accepts an empty list and front() below does not.
    // `require` stands on the left so that a booster's move is still checked for free cells before
    // the function returns.
    if (!level.require(!pair.empty() && areFree, "the tutorial points at a cell without a free piece") || isBoosterMove)
        return;
    const Point a = pair.front();
    const Point b = pair.back();
    // The distance must be 1, so diagonal neighbours (2) and a list with a single cell (0) fail.
    // Both directions are tried, because either of the swapped pieces may complete the line.
    level.require(std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1 &&
                      (merges(plan[a], plan[b]) || matches(plan, a, b) || matches(plan, b, a)),
                  "the tutorial's swap neither matches preset colours nor merges");
}

void checkSteps(const LevelPlan& plan, const Trigger& trigger, const Subject& level) {
    std::string kinds;
    for (const Json& step : plan.description.at("tutorial").at("steps")) {
        // Must be read before the current step is added, or no move would ever be the first.
        const bool isFirstMove = kinds.find_first_of("FS") == std::string::npos;
        kinds += kindOf(step);
        level.require(member(step, "desriptionInd").is_string(), "a step of the tutorial has no text");
        if (kinds.back() == 'F' && isFirstMove)
            checkFirstMove(plan, step, trigger.booster != nullptr, level);
        else if (kinds.back() == 'F')
            level.require(!plan.data->randomSeed1.empty(), "a fixed step after the first move needs a seed");
    }
    // The whole string has to fit: for "B[FS]" the steps "BF" pass, while "BFF" and "F" fail.
    level.require(std::regex_match(kinds, std::regex(trigger.steps)),
                  "the tutorial's steps are {}, not {} (B button, F fixed move, S searched move)", kinds,
                  trigger.steps);
}

void checkBooster(const LevelPlan& plan, const Json& restrictions, const Subject& level) {
    // "availableInLevel" counts from 1 and lid from 0, so a level with lid 9 needs the value 10.
    level.require(member(restrictions, "availableInLevel") == plan.data->lid + 1,
                  "the tutorial's booster opens on another level");
    // Despite its name, the list holds the types on which the booster is not available.
    const Json& excluded = member(restrictions, "levelTypes");
    level.require(std::count(excluded.begin(), excluded.end(), plan.data->type) == 0,
                  "the tutorial's booster is excluded from this type of level");
}

} // namespace

Complaints checkTutorials(const Content& content) {
    Complaints complaints;
    const std::vector<LevelPlan> plans = readableLevels(content);
    for (const Trigger& trigger : TRIGGERS) {
        const auto carriesIt = [&](const LevelPlan& plan) {
            return member(member(plan.description, "tutorial"), "id") == trigger.id;
        };
        const auto count = std::ranges::count_if(plans, carriesIt);
        // Goes on only with a count of 1, which is also what makes it valid to dereference the
        // result of find_if below.
        if (!Subject(complaints, fmt::format("tutorial {}", trigger.id)).require(count == 1, "is on {} levels", count))
            continue;

        // Refers into `plans`, which therefore has to outlive the loop.
        const LevelPlan& plan = *std::ranges::find_if(plans, carriesIt);
        const Subject level = levelSubject(complaints, plan.description);
        checkSteps(plan, trigger, level);
        for (const Json& booster : member(content.server, "boosters"))
            if (trigger.booster && member(booster, "type") == trigger.booster)
                checkBooster(plan, member(booster, "restrictions"), level);
        level.require(trigger.id != TutorialTypes::BOMB_COOLER || plan.countPieces(COLORED_GAME_OVER_TIMER) > 0,
                      "the bomb cooler's tutorial needs a time bomb");
    }
    return complaints;
}

} // namespace Lint
