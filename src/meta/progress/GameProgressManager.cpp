#include "meta/progress/GameProgressManager.h"

#include "level/LevelConfig.h"
#include "level/tutorial/TutorialManager.h"
#include "meta/progress/UserDataManager.h"
#include "net/SyncManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"

namespace {

struct ProgressEntry {
    int lid;
    int score;
    int stars;
    bool unlocked;

    void storeIn(LevelDataShort& level) const {
        level.score = score;
        level.stars = stars;
        level.unlocked = unlocked;
    }
};

/// The sound entries of existing levels, in their order. The server also keeps one for the level after the last.
std::vector<ProgressEntry> readEntries(const Json& progress, int levelsCount) {
    std::vector<ProgressEntry> entries;
    if (!progress.is_object())
        return entries;
    for (const auto& item : progress.items()) {
        Utils::TryRead("a level's progress", [&] {
            const Json& value = item.value();
            const ProgressEntry entry{Utils::Int(item.key()), Utils::Int(value.at("score")),
                                      Utils::Int(value.at("stars")), value.at("unlocked").get<bool>()};
            if (entry.lid >= 0 && entry.lid < levelsCount)
                entries.push_back(entry);
        });
    }
    return entries;
}

} // namespace

UpdateKeys GameProgressManager::updateKeys() {
    return {{"progress", {this, &GameProgressManager::UpdateData}}};
}

void GameProgressManager::init(const std::vector<LevelDataShort>& levelsDataShort, const Json& gameProgress) {
    _levelsDataShort.assign(levelsDataShort.size(), {});
    for (const LevelDataShort& source : levelsDataShort) {
        LevelDataShort* level = getShortLevelData(source.lid);
        if (!level)
            continue;
        *level = source;
        level->tutorial = nullptr;
        if (!source.tutorial.is_null()) {
            // A broken tutorial must not cost the player the levels after it.
            Utils::TryRead("a tutorial",
                           [&] { manager<TutorialManager>().updateTutorialData(source.tutorial, source.lid); });
        }
    }
    replaceProgress(gameProgress);
}

void GameProgressManager::updateLevelProgress(const Json& data) {
    if (!data.is_object())
        return;
    if (SyncManager::updateAfterSync) {
        replaceProgress(data);
        LevelConfig::userStartLevel = manager<UserDataManager>().selectedLevel;
    } else {
        mergeProgress(data);
    }
}

void GameProgressManager::replaceProgress(const Json& progress) {
    for (int lid = 0; lid < levelsCount(); ++lid)
        ProgressEntry{lid, 0, 0, lid == 0}.storeIn(*getShortLevelData(lid));
    userLevel = 0;
    for (const ProgressEntry& entry : readEntries(progress, levelsCount())) {
        entry.storeIn(*getShortLevelData(entry.lid));
        if (entry.unlocked)
            userLevel = std::max(userLevel, entry.lid);
    }
    lastOpenedLevel = newOpenedLevel = userLevel;
}

void GameProgressManager::mergeProgress(const Json& progress) {
    for (const ProgressEntry& entry : readEntries(progress, levelsCount())) {
        LevelDataShort& level = *getShortLevelData(entry.lid);
        if (entry.unlocked && entry.lid > userLevel) {
            lastOpenedLevel = newOpenedLevel;
            newOpenedLevel = entry.lid;
        } else if (level.stars < entry.stars) {
            level.score = entry.score;
            levelWithNewStars = NewStars{entry.lid, entry.stars, level.stars == 0};
        } else {
            entry.storeIn(level);
        }
    }
}

LevelDataShort* GameProgressManager::getShortLevelData(int lid) {
    return lid >= 0 && lid < levelsCount() ? &_levelsDataShort[static_cast<std::size_t>(lid)] : nullptr;
}

void GameProgressManager::openNewLevel() {
    if (LevelDataShort* level = getShortLevelData(newOpenedLevel))
        level->unlocked = true;
    userLevel = newOpenedLevel;
}
