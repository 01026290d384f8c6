/*
 * Takes a snapshot of what the player owns from the game's managers, and prints it in one line so
 * that a failed comparison can be read. Values that are pending but not yet booked are added in,
 * so snapshots before and after the booking agree.
 */
#include "journeys/Belongings.h"

#include "builtin/ServerContent.h"
#include "level/boosters/BoostersManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/QuestsManager.h"
#include "net/offline/DataType.h"
#include "shell/Managers.h"
#include "support/Found.h"

#include <fmt/ranges.h>

#include <ostream>

Belongings Belongings::now() {
    Belongings has;
    auto& progress = manager<GameProgressManager>();
    for (int lid = 0; lid < progress.levelsCount(); ++lid) {
        // The helper needs its global qualifier, because inside this class the name alone means
        // the member. Levels without stars are left out.
        if (const int count = ::found(progress.getShortLevelData(lid)).stars) {
            has.stars[lid] = count;
        }
    }
    // Stars just won replace the stored count, which may not include them yet.
    if (const auto& won = progress.levelWithNewStars) {
        has.stars[won->lid] = won->stars;
    }
    has.episode = manager<EpisodesManager>().lastOpenedEpisode;
    has.gold = manager<UserDataManager>().balance();
    has.lives = manager<UserDataManager>().lives();

    // The initial records only supply the ids; the counts come from the manager.
    static const Json boosterRecords = ServerContent::initial(DataType::BOOSTERS_DATA);
    for (const Json& record : boosterRecords) {
        const auto package = manager<BoostersManager>().getBoosterPackageById(record.at("id"));
        if (package && package->count() != 0) {
            has.boosters[package->id] = package->count();
        }
    }
    for (const auto& quest : manager<QuestsManager>().questsData()) {
        // A reward is owed when the quest is open and all its tasks are complete. Completed tasks
        // are noted even for quests that are not open.
        bool isOwed = quest->isOpen();
        for (const auto& task : quest->tasks) {
            isOwed = isOwed && task.isComplete();
            if (task.isComplete()) {
                has.found.insert(task.type);
            }
        }
        // The first reward is read only when it is owed, and is counted as gold.
        has.gold += isOwed ? quest->reward.at(0).count : 0;
    }
    return has;
}

std::ostream& operator<<(std::ostream& stream, const Belongings& belongings) {
    return stream << fmt::format("episode {}, {} gold, {} lives, boosters {}, found {}, stars {}", belongings.episode,
                                 belongings.gold, belongings.lives, belongings.boosters, belongings.found,
                                 belongings.stars);
}
