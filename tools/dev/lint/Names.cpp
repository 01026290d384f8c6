/*
 * Gathers the names of texts, sprites, sounds and counted words that the game asks for, each with
 * the first place found to use it. allNames starts from the scan of the sources, then adds the
 * code's tables, the six lists of text ids read from the content, and names built from level
 * types, quest tasks and episode ids. The later steps add with emplace or merge, which keep an
 * entry that is already there, so their order decides which user a name is reported under. Fields
 * read with `at` must exist, or it throws.
 */
#include "dev/lint/Names.h"

#include "dev/lint/Lint.h"
#include "level/LevelConfig.h"
#include "level/boosters/BoostersInfo.h"
#include "level/data/OrderItemTypes.h"
#include "meta/comics/ComicsData.h"
#include "meta/map/MapManager.h"
#include "services/economy/PackagesInfo.h"
#include "services/economy/ValuableItem.h"
#include "services/social/PostingTypes.h"

namespace Lint {

namespace {

using Table = std::map<std::string, std::string>;

// A row without a name asks for nothing, so it adds no entry. Two rows that share a name leave one
// entry, with the key of the first row met.
void addValues(Names::Uses& uses, std::initializer_list<const Table*> tables) {
    for (const Table* table : tables) {
        for (const auto& [key, name] : *table)
            if (!name.empty())
                uses.emplace(name, "the table row of " + key);
    }
}

void addTables(Names& names) {
    addValues(names.texts,
              {&BoostersInfo::BOOSTER_NAMES, &BoostersInfo::BOOSTER_DESCRIPTION, &PackagesInfo::PACKAGE_NAMES,
               &PackagesInfo::PACKAGE_DESCRIPTIONS, &ValuableItemNames::NAMES, &LevelConfig::buyBoostersKeys,
               &PostingTypesInfo::names, &PostingTypesInfo::captions, &PostingTypesInfo::descriptions,
               &PostingTypesInfo::linkNames});
    addValues(names.sprites,
              {&BoostersInfo::BOOSTER_SMALL_ICONS, &BoostersInfo::BOOSTER_BIG_ICONS, &PackagesInfo::PACKAGE_ICONS,
               &ValuableItemIcons::SMALL_ICON, &ValuableItemIcons::BIG_ICON});
    // The kinds have to be consecutive numbers from SIMPLE_RED on: the first one that isKnown
    // rejects ends the loop, and kinds beyond a gap would not be collected.
    for (int kind = OrderItemTypes::SIMPLE_RED; OrderItemTypes::isKnown(kind); ++kind) {
        const std::string user = fmt::format("order kind {}", kind);
        names.texts.emplace(OrderItemTypes::getHintIdByType(kind), user);
        for (const std::string& icon : OrderItemTypes::getIconsByType(kind))
            names.sprites.emplace(icon, user);
    }
}

// "lid" counts from 0 and people count from 1, so lid 0 reads as "level 1".
std::string levelName(const Json& level) {
    return fmt::format("level {}", level.at("lid").get<int>() + 1);
}

/// The text of `key` in each quest's tasks, after `prefix`; at most the first `limit` of them.
Names::Uses taskValues(const Content& content, const std::string& prefix, const char* key,
                       std::size_t limit = SIZE_MAX) {
    // The limit is compared with the size of this map, so a repeated value does not use up a
    // place. Quests and their tasks are taken in the order of the content.
    Names::Uses uses;
    for (const Json& quest : content.server.at("quests")) {
        for (const Json& task : quest.at("tasks"))
            if (uses.size() < limit)
                uses.emplace(prefix + task.at(key).get<std::string>(), "quest " + quest.at("id").dump());
    }
    return uses;
}

} // namespace

Names::Uses storyLines(const Content& content) {
    Names::Uses uses;
    for (const char* list : {"intro", "final"}) {
        for (const Json& entry : content.comics.at(list))
            for (const auto& line : Match3Core::Menu::Comics::ComicsData::fromObject(entry).dialogData)
                uses.emplace(line.speachId, fmt::format("the {} of episode {}", list, entry.at("episodeId").dump()));
    }
    return uses;
}

Names::Uses tutorialSteps(const Content& content) {
    Names::Uses uses;
    for (const Json& level : content.levels)
        for (const Json& step : member(member(level, "tutorial"), "steps"))
            uses.emplace(step.at("desriptionInd").get<std::string>(), levelName(level));
    return uses;
}

Names::Uses questTitles(const Content& content) {
    Names::Uses uses;
    for (const Json& quest : content.server.at("quests"))
        uses.emplace(quest.at("descriptionId").get<std::string>(), "quest " + quest.at("id").dump());
    return uses;
}

Names::Uses questTasks(const Content& content) {
    return taskValues(content, "", "descriptionId");
}

Names::Uses questTutorials(const Content& content) {
    return taskValues(content, "questTutorial", "type", MapManager::TUTORED_OBJECTS);
}

Names::Uses episodeNames(const Content& content) {
    // Ids start at 0 and the upper bound is included: 3 episodes ask for episodeName0 to
    // episodeName3, four names.
    Names::Uses uses;
    // The last gate names what lies beyond it.
    for (std::size_t id = 0; id <= content.server.at("mapEpisodes").size(); ++id)
        uses.emplace(fmt::format("episodeName{}", id), "the map");
    return uses;
}

Names allNames(const Content& content) {
    Names names = scanSources(content.sources);
    addTables(names);
    for (const auto textsOf : {storyLines, tutorialSteps, questTitles, questTasks, questTutorials, episodeNames})
        names.texts.merge(textsOf(content));
    // A numeric type is appended as its digits, so type 2 asks for "levelTargetsDescription2".
    for (const Json& level : content.levels)
        names.texts.emplace("levelTargetsDescription" + level.at("type").dump(), levelName(level));

    // Unlike questTutorials, this sets no limit: each task's object needs its picture.
    names.sprites.merge(taskValues(content, "quest_", "type"));
    for (const Json& episode : content.server.at("mapEpisodes")) {
        // Picture names count from 1 while ids count from 0: the episode with id 0 asks for
        // "episodeFon1", yet its user stays "episode 0".
        const int id = episode.at("id");
        for (const char* picture : {"episodeFon", "girlDress", "girlHat"})
            names.sprites.emplace(picture + std::to_string(id + 1), fmt::format("episode {}", id));
    }
    return names;
}

} // namespace Lint
