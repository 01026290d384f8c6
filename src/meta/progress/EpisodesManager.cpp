#include "meta/progress/EpisodesManager.h"

#include "meta/map/MapManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/GameSceneManager.h"
#include "shell/navigation/SceneLoadController.h"

namespace Match3Core::Progress {

namespace {

/// An episode's story that began under the scene cover would go on over the level.
bool isLevelOnScreenOrComing() {
    const auto* menus = findManager<MenuManager>();
    return GameSceneManager::ActiveScene() == GameScene::Game ||
           (menus && menus->SceneLoadingMenu && menus->SceneLoadingMenu->isCovering());
}

} // namespace

UpdateKeys EpisodesManager::updateKeys() {
    return {{"mapEpisodes", {this, &EpisodesManager::UpdateData}}};
}

void EpisodesManager::UpdateData(const Json& data) {
    UpdateMapEpisode(data.is_array() ? data : Json::array({data}));
}

// After an upload or a sign-in the reply's episodes replace ours, as the server has them. An episode that it does not
// name stays as it is: dropped, its levels would close on the map.
void EpisodesManager::UpdateMapEpisode(const Json& data) {
    if (!data.is_array())
        return;
    const bool replacing = SyncManager::updateAfterSync;
    if (replacing)
        _justOpenedEpisodeId = -1;
    int maxUnlocked = -1;
    for (const Json& entry : data) {
        Utils::TryRead("an episode", [&] {
            const MapEpisodeData episode = MapEpisodeData::fromObject(entry);
            if (episode.unlocked)
                maxUnlocked = std::max(maxUnlocked, episode.id);
            merge(episode, replacing);
        });
    }
    if (replacing) {
        // Opened by the server's own reckoning, nothing is locked again for the map to open.
        for (const MapEpisodeData& kept : _episodes)
            if (kept.unlocked)
                maxUnlocked = std::max(maxUnlocked, kept.id);
        lastOpenedEpisode = maxUnlocked;
    } else if (maxUnlocked > lastOpenedEpisode) {
        const bool firstData = lastOpenedEpisode == -1;
        lastOpenedEpisode = maxUnlocked;
        GetEpisodeById(maxUnlocked)->unlocked = firstData;
    }
}

void EpisodesManager::merge(const MapEpisodeData& episode, bool replacing) {
    if (episode.justOpened)
        _justOpenedEpisodeId = episode.id;
    MapEpisodeData* known = GetEpisodeById(episode.id);
    if (!known)
        _episodes.push_back(episode);
    else if (replacing)
        *known = episode;
    else
        known->updateFromObject(episode);
    if (episode.unlockTimeout > 0 && !episode.unlocked) {
        setEpisodeUnlockTime(episode.unlockTimeout);
        counting_ = true;
        episodeToUnlockId = episode.id;
    }
}

MapEpisodeData* EpisodesManager::GetEpisodeById(int id) {
    const auto found = std::ranges::find(_episodes, id, &MapEpisodeData::id);
    return found == _episodes.end() ? nullptr : &*found;
}

MapEpisodeData* EpisodesManager::GetEpisodeConteiningLevel(int levelId) {
    const auto found =
        std::ranges::find_if(_episodes, [levelId](const MapEpisodeData& each) { return each.conteinLevel(levelId); });
    return found == _episodes.end() ? nullptr : &*found;
}

bool EpisodesManager::isLevelInOpenEpisode(int levelId) {
    const MapEpisodeData* episode = GetEpisodeConteiningLevel(levelId);
    return episode && episode->unlocked;
}

int EpisodesManager::GetLastEpisodeId() const {
    const auto found = std::ranges::find_if(
        _episodes, [](const MapEpisodeData& each) { return each.finishLevelIndex >= Register::lastLevelId; });
    return found == _episodes.end() ? -1 : static_cast<int>(found - _episodes.begin());
}

void EpisodesManager::setEpisodeUnlockTime(int milliseconds) {
    _episodeUnlockTime = milliseconds;
    episodeUnlockDateTime = wallClock().now() + std::chrono::milliseconds(milliseconds);
}

void EpisodesManager::update() {
    if (!counting_ || isLevelOnScreenOrComing())
        return;
    const std::chrono::milliseconds timeSpan = episodeUnlockDateTime - wallClock().now();
    if (timeSpan.count() <= 0) {
        counting_ = false;
        manager<NetworkManager>().GetRequest(RequestURLS::GAME_PROGRESS, Json::object(),
                                             {this, &EpisodesManager::onProgressLoaded}, false,
                                             Register::useVirtualServer);
    }
    onTimeUpdate(timeSpan);
}

void EpisodesManager::onProgressLoaded() {
    onTimerExpired();
    EventManager::OpenEpisode(std::nullopt);
    if (MapManager* map = MapManager::find())
        map->EpisodePurchaseComplete();
}

} // namespace Match3Core::Progress
