/*
 * Checks that the server's records agree with each other, with the level files and with the
 * constants of the game. checkNewPlayer covers the starting state, boosters, episodes, quests and
 * config, while checkShop covers packs, shelves, play-on packs, offers and adverts. Both make one
 * Complaints list and hand it down through Subjects, which put a label on what they report. The
 * checks select records with `where` and `first`, and a failed rule does not stop the rules after
 * it, so one run reports as much as it can.
 */
#include "dev/lint/Lint.h"
#include "level/boosters/BoostersInfo.h"
#include "level/boosters/BoostersManager.h"
#include "level/progress/GameResult.h"
#include "services/economy/PackageTypes.h"

#include <regex>
#include <set>

namespace Lint {
namespace {

/// The boosters that have both an effect and a button.
constexpr const char* BOOSTERS[] = {
    BoostersManager::TOKEN_REMOVER, BoostersManager::EXTRA_MOVES5, BoostersManager::FREE_SWITCH,
    BoostersManager::BOMB_COOLER,   BoostersManager::LADY_BUG,     BoostersManager::FRUIT_BOMB,
    BoostersManager::FRUIT_WHEEL,   BoostersManager::EXTRA_TIME,   BoostersManager::STRIPE_WRAPPED};

/// The records of `list` whose `key` has `value`.
Json where(const Json& list, const char* key, const Json& value) {
    // The matches are copies in the order of `list`. checkEpisodes relies on that order when it
    // takes the front and the back, and checkShelves when it compares a filtered list with the
    // whole one.
    Json found = Json::array();
    std::copy_if(list.begin(), list.end(), std::back_inserter(found),
                 [&](const Json& record) { return member(record, key) == value; });
    return found;
}

/// A JSON null when the list is empty or is none.
Json first(const Json& list) {
    return list.is_array() && !list.empty() ? list.front() : Json();
}

// Only the first item counts: a pack that gives the wanted item second fails. An empty list fails
// too, because `first` then gives a JSON null, which has no type.
bool startsWithItem(const Json& items, const char* type) {
    const Json item = first(items);
    return member(item, "type") == type && member(item, "count") >= 1;
}

// The id goes into the label as JSON text, so numbers and strings both work: a quest with id 4 is
// reported as "quest 4".
Subject recordSubject(Complaints& complaints, const char* kind, const Json& record) {
    return {complaints, fmt::format("{} {}", kind, toJsonText(member(record, "id")))};
}

void checkBoosters(const Json& boosters, Complaints& complaints) {
    const Subject all(complaints, "boosters");
    // Together with the loop below this allows exactly one record per booster: when the count is
    // right and each type is found, there is no room for a duplicate or an unknown one.
    all.require(boosters.size() == std::size(BOOSTERS), "only {} have an effect and a button", std::size(BOOSTERS));
    for (const char* type : BOOSTERS)
        all.require(!where(boosters, "type", type).empty(), "{} is missing", type);

    // Holds the opening levels seen so far, across all boosters. If two open on level 7, the first
    // passes and the second fails, since its insert finds the value taken.
    std::set<Json> openings;
    for (const Json& record : boosters) {
        const Subject booster = recordSubject(complaints, "booster", record);
        const Json& restrictions = member(record, "restrictions");
        const Json& opening = member(restrictions, "availableInLevel");
        booster.require(member(record, "id") == member(record, "type"), "its id is not its type");
        // The comparison with 1 comes first, so a level that is too low is not recorded and cannot
        // cause a second complaint about a shared level.
        booster.require(opening > 1 && openings.insert(opening).second, "must open on a level of its own, above 1");
        booster.require(member(restrictions, "freeCount") >= 1, "needs a \"freeCount\" for its tutorial");
        booster.require(member(restrictions, "levelTypes").is_array(), "needs a list of \"levelTypes\"");
    }
}

void checkEpisodes(const Content& content, Complaints& complaints) {
    const Json& episodes = member(content.server, "mapEpisodes");
    for (const Json& level : content.levels)
        levelSubject(complaints, level)
            .require(where(episodes, "id", member(level, "episode")).size() == 1, "its episode is not on the map once");

    for (const Json& record : episodes) {
        const Subject episode = recordSubject(complaints, "episode", record);
        const Json& id = member(record, "id");
        // These keep the order of content.levels, so front and back are the episode's first and
        // last level only while that list is sorted by "lid".
        const Json levels = where(content.levels, "episode", id);
        // The test for an empty list must stay in front: front() and back() on an empty array are
        // undefined.
        episode.require(!levels.empty() && member(record, "startLevelIndex") == member(levels.front(), "lid") &&
                            member(record, "finishLevelIndex") == member(levels.back(), "lid"),
                        "its first and last level are not those of the level files");
        episode.require(member(record, "unlockTimeout") == -1, "\"unlockTimeout\" is not -1");
        // Both flags must be JSON booleans: true for id 0 and false for the others. A number 0
        // does not equal false here.
        episode.require(member(record, "unlocked") == (id == 0) && member(record, "justOpened") == (id == 0),
                        "only the first episode is unlocked and just opened");
        const Json pack = first(where(member(content.server, "purchases"), "id", member(record, "packId")));
        // Episode 0 is open from the start and needs no pack. For the others the size test has to
        // precede pack["items"], because operator[] on a const object requires that the key
        // exists.
        episode.require(id == 0 || (member(pack, "items").size() == 1 && startsWithItem(pack["items"], "levelPack")),
                        "must name a pack with one \"levelPack\" item");
        episode.require(where(member(content.server, "quests"), "episodeId", id).size() == 1, "needs one quest");
    }
}

void checkQuests(const Json& quests, Complaints& complaints) {
    // Shared by all quests, so an object may be hidden once in the entire game, not once per
    // quest.
    std::set<Json> objects;
    for (const Json& record : quests) {
        const Subject quest = recordSubject(complaints, "quest", record);
        quest.require(member(record, "type") == "hidden_object" && !member(record, "tasks").empty(),
                      "must be a search for hidden objects");
        quest.require(startsWithItem(member(record, "reward"), "gold"), "its first reward is not gold");
        for (const Json& task : member(record, "tasks")) {
            const Json& object = member(task, "type");
            quest.require(objects.insert(object).second, "{} is hidden twice", toJsonText(object));
            quest.require(member(task, "count") == 1 && member(task, "currentCount") == 0,
                          "{} needs \"count\" 1 and \"currentCount\" 0", toJsonText(object));
        }
    }
}

void checkConfig(const Json& server, Complaints& complaints) {
    const Subject subject(complaints, "config");
    const Json& config = member(server, "config");
    // regex_match has to cover the whole address. Subdomains before the reserved domain and a path
    // after it are accepted, while a port or any other ending after it is not.
    const std::regex exampleAddress(R"(https?://([\w-]+\.)*example(\.com|\.net|\.org)?(/.*)?)");
    subject.require(std::regex_match(config.value("appUrl", ""), exampleAddress),
                    "\"appUrl\" must be absolute, under a reserved example domain");
    subject.require(member(config, "isShowMobNewStartScreen") == true, "\"isShowMobNewStartScreen\" is not true");
    subject.require(member(config, "freeGoldSocialLogin") == 0, "\"freeGoldSocialLogin\" is not 0");
    for (const char* type : {"levelBeaten", "episodeBeaten"})
        Subject(complaints, "posting")
            .require(!where(member(server, "postingData"), "type", type).empty(), "{} is missing", type);
}

void checkPack(const Json& record, const Json& packs, const Subject& pack) {
    for (const char* key :
         {"id", "code", "name", "type", "sort", "price", "finalPrice", "freeCount", "paymentMethod", "items"})
        pack.require(record.contains(key), "lacks \"{}\"", key);
    // The search runs over all packs and finds the record itself, so 1 means unique. When two
    // packs share a code, each search finds 2 and both packs are reported.
    for (const char* key : {"id", "code"})
        pack.require(where(packs, key, member(record, key)).size() == 1, "shares its {}", key);
    // The type test is needed before the comparison: JSON values of different types are ordered by
    // type, so a string would count as greater than 0. A price of 1.0 also fails, as it is stored
    // as a floating-point number.
    for (const char* key : {"price", "finalPrice"})
        pack.require(member(record, key).is_number_integer() && member(record, key) >= 0, "its {} is not whole", key);
    pack.require(member(record, "paymentMethod") == PaymentMethods::INGAME_CURRENCY, "the game takes no money");
}

/// A menu puts each pack in the place that its "sort" names.
void checkShelf(const Json& packs, const std::string& item, const Subject& shelf) {
    shelf.require(!packs.empty(), "there are none");
    // With n packs and a pack found for each place from 1 to n, the "sort" values have neither
    // gaps nor duplicates. Values 1, 2, 2 fail at place 3, and values 1, 3 fail at place 2.
    for (std::size_t place = 1; place <= packs.size(); ++place) {
        const Json pack = first(where(packs, "sort", place));
        shelf.require(startsWithItem(member(pack, "items"), item.c_str()), "none that gives it has \"sort\" {}", place);
    }
}

void checkShelves(const Json& packs, Complaints& complaints) {
    for (const char* booster : BOOSTERS) {
        const std::string type = BoostersInfo::lookUp(BoostersInfo::BOOSTER_PURCHASABLE_PACKAGES, booster);
        checkShelf(where(packs, "type", type), booster, {complaints, fmt::format("packs of {}", booster)});
    }
    checkShelf(where(packs, "type", PackageTypes::LIVES_PACK), "life", {complaints, "packs of lives"});

    // The three types of gold pack share one shelf, so their "sort" values must run on across the
    // types: 1, 3 and 1 packs need the values 1 to 5 between them.
    Json gold = Json::array();
    for (const char* type :
         {PackageTypes::GOLD_PACK, PackageTypes::POPULAR_GOLD_PACK, PackageTypes::VALUABLE_GOLD_PACK}) {
        // Kept in a variable because both iterators passed to insert must come from the same
        // array; two calls of `where` would give two arrays.
        const Json ofType = where(packs, "type", type);
        gold.insert(gold.end(), ofType.begin(), ofType.end());
    }
    const Subject shelf(complaints, "packs of gold");
    checkShelf(gold, "gold", shelf);
    // Filtering by a price of 0 gives back the same list only if no pack was dropped. An empty
    // list passes here, but checkShelf has reported it already.
    shelf.require(where(gold, "finalPrice", 0) == gold, "gold cannot cost gold");
}

void checkPlayOn(const Json& packs, const Subject& playOn) {
    constexpr std::pair<int, const char*> REMEDIES[] = {{GameResult::OUT_OF_MOVES, BoostersManager::EXTRA_MOVES5},
                                                        {GameResult::OUT_OF_TIME, BoostersManager::EXTRA_TIME},
                                                        {GameResult::BOMB_EXPLOSED, BoostersManager::BOMB_COOLER}};
    // Three results with three losses each make nine combinations, and each needs its own pack. If
    // several packs fit one combination, only the first is looked at.
    for (const auto& [result, booster] : REMEDIES) {
        for (const int loss : {1, 2, 3}) {
            const Json pack = first(where(where(packs, "result", result), "count", loss));
            playOn.require(startsWithItem(member(pack, "items"), booster), "no pack gives {} at loss {} with result {}",
                           booster, loss, result);
        }
    }
}

void checkOffer(const Json& record, const Json& packs, const Subject& offer) {
    // "packages" holds pack ids, and only the first of them is resolved and checked.
    const Json pack = first(where(packs, "id", first(member(record, "packages"))));
    offer.require(startsWithItem(member(pack, "items"), "gold") && member(pack, "finalPrice") == 0,
                  "its first pack must give gold and cost nothing");
    // Needed because the loop below would accept an offer without rules in silence.
    offer.require(!member(record, "showParams").empty(), "has no rule");
    for (const Json& rule : member(record, "showParams")) {
        const Json& point = member(rule, "showPoint");
        offer.require(point == "enterGame" || point == "bankCanceled",
                      "its rule must be \"enterGame\" or \"bankCanceled\"");
    }
}

void checkAdverts(const Json& adverts, const Subject& subject) {
    const Json& rules = member(adverts, "showParams");
    // One rule in total, and at least one that passes both filters, means that the single rule is
    // the wanted one.
    subject.require(rules.size() == 1 && !where(where(rules, "showPoint", "buttonClick"), "adType", "rewarded").empty(),
                    "the only rule must be a rewarded \"buttonClick\"");
    const Json& reward = member(adverts, "reward");
    subject.require(reward.size() == 1 && startsWithItem(reward, "gold"), "the reward must be one gold item");
}

} // namespace

Complaints checkNewPlayer(const Content& content) {
    Complaints complaints;
    const Subject player(complaints, "new player");
    const Json& user = member(content.server, "userData");
    player.require(member(user, "life") == 5 && member(user, "balance") > 0, "needs five lives and some gold");
    const Json& progress = member(content.server, "progress");
    // The key is the level's number counted from 0, written as a string. A size of 1 together with
    // that key rules out progress on any other level.
    player.require(progress.size() == 1 && progress.contains("0"), "has progress for the first level only");

    checkBoosters(member(content.server, "boosters"), complaints);
    checkEpisodes(content, complaints);
    checkQuests(member(content.server, "quests"), complaints);
    checkConfig(content.server, complaints);
    return complaints;
}

Complaints checkShop(const Content& content) {
    Complaints complaints;
    const Json& packs = member(content.server, "purchases");
    for (const Json& pack : packs)
        checkPack(pack, packs, recordSubject(complaints, "pack", pack));
    checkShelves(packs, complaints);
    checkPlayOn(packs, {complaints, "play-on"});
    for (const Json& offer : member(content.server, "offers"))
        checkOffer(offer, packs, recordSubject(complaints, "offer", offer));
    checkAdverts(member(content.server, "videoAds"), {complaints, "adverts"});
    return complaints;
}

} // namespace Lint
