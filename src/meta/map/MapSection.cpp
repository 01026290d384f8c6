/*
 * Shows the player's progress on one section of the map: it numbers the episodes, sets the state
 * of the level buttons and moves the gates between them. UpdateButtons has to run before the
 * lookups by episode or level, since it assigns the episode ids and fills levelsButtons. The state
 * is read from the progress and episode managers on each call, and the OpenEpisode event opens a
 * gate while the map is showing.
 */
#include "meta/map/MapSection.h"

#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "services/analytics/StatisticEventsTypes.h"
#include "services/analytics/StatisticManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Map {
namespace {

bool isWon(int levelId) {
    // A level without data counts as not won.
    const LevelDataShort* level = manager<GameProgressManager>().getShortLevelData(levelId);
    return level && level->stars > 0;
}

bool isUnlocked(int episodeId) {
    // An episode that does not exist counts as locked, so the gate after the last one is never
    // opened by this test.
    const MapEpisodeData* episode = manager<EpisodesManager>().GetEpisodeById(episodeId);
    return episode && episode->unlocked;
}

} // namespace

void MapSection::awake() {
    if (Managers::init())
        UpdateButtons();
}

void MapSection::start() {
    EventManager::OpenEpisode.add(this, &MapSection::UnlockEpisode);
}

void MapSection::UpdateButtons() {
    // Ids run on across sections: section 2 holds episodes 4 and 5.
    int episodeId = id * EPISODES;
    for (const auto& episode : _episodes) {
        episode->id = episodeId++;
        episode->SetLevelsNumbers();
    }
    levelsButtons = object().getAllInChildren<LevelButton>();
    std::ranges::stable_sort(levelsButtons, LevelButton::compareByIndexLevelNumber);

    auto& progress = manager<GameProgressManager>();
    auto& episodes = manager<EpisodesManager>();
    for (LevelButton* button : levelsButtons) {
        // Numbers start at 1 and ids at 0, so the button numbered 1 shows level 0.
        const int levelId = button->levelNumber - 1;
        const LevelDataShort* level = progress.getShortLevelData(levelId);
        // Levels of a locked episode show as closed and without stars, whatever their own data
        // says.
        const bool reachable = level && episodes.isLevelInOpenEpisode(levelId);
        button->SetStatus(reachable && level->unlocked, level ? level->type : 0);
        button->SetStars(reachable ? level->stars : 0);
    }
}

void MapSection::UpdateGates() {
    const int userLevel = manager<GameProgressManager>().userLevel;
    for (std::size_t i = 0; i < _episodes.size(); ++i) {
        const MapEpisode& episode = *_episodes[i];
        // Activating and opening are separate steps: the first needs the episode's last level won,
        // the second the next episode unlocked. One gate can get both in the same pass.
        if (userLevel >= episode.endLevelId && isWon(episode.endLevelId))
            _gates[i]->activate();
        if (isUnlocked(episode.id + 1))
            _gates[i]->open();
    }
}

void MapSection::LoadQuests(int lastOpenedLevel) {
    if (auto* quests = findManager<HiddenQuestManager>())
        for (const auto& episode : _episodes)
            quests->loadQuest(episode->id, lastOpenedLevel);
}

bool MapSection::CheckEpisodeEnd(int levelId, bool activateGate) {
    for (std::size_t i = 0; i < _episodes.size(); ++i) {
        if (levelId == _episodes[i]->endLevelId && isWon(levelId)) {
            // The gate is activated at most once here, and not when the next episode is open
            // already. The result does not depend on it: a won last level gives true either way.
            if (activateGate && !_gates[i]->activated && !isUnlocked(_episodes[i]->id + 1))
                _gates[i]->activate();
            return true;
        }
    }
    return false;
}

void MapSection::UnlockEpisode() {
    StatisticManager::SendMessageOnce(StatisticEventsTypes::newEpisodeOpen, "new_episode_open");
    const int episodeId = manager<EpisodesManager>().episodeToUnlockId;
    // A gate carries the id of the episode before it, so unlocking episode 4 opens the gate with
    // id 3. A section without that gate leaves its gates as they are.
    for (const auto& gate : _gates)
        if (gate->episodeId + 1 == episodeId)
            gate->open();
}

MapEpisode* MapSection::GetEpisodeByLevelId(int levelId) const {
    const auto found =
        std::ranges::find_if(_episodes, [levelId](const auto& each) { return each->CheckForContein(levelId); });
    return found == _episodes.end() ? nullptr : found->get();
}

MapEpisode* MapSection::GetEpisodeById(int episodeId) const {
    const auto found = std::ranges::find_if(_episodes, [episodeId](const auto& each) { return each->id == episodeId; });
    return found == _episodes.end() ? nullptr : found->get();
}

LevelButton* MapSection::GetButtonTransformById(int levelId) const {
    // Matches that level alone and gives null otherwise, with no fallback to a neighbour.
    const auto found = std::ranges::find(levelsButtons, levelId + 1, &LevelButton::levelNumber);
    return found == levelsButtons.end() ? nullptr : *found;
}

} // namespace Match3Core::Map
