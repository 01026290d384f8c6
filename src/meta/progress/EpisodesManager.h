#pragma once

#include "meta/progress/MapEpisodeData.h"
#include "net/IResponsibleManager.h"
#include "platform/io/WallClock.h"
#include "platform/scene/SceneObject.h"

namespace Match3Core::Progress {

/// The client's copy of the episode locks, and the countdown of the episode that opens next.
class EpisodesManager final : public Component, public IResponsibleManager {
public:
    UpdateKeys updateKeys() override;

    /// Takes a list of episodes, or a single one.
    void UpdateData(const Json& data);
    /// A newly unlocked episode stays locked here until the map has played its opening.
    void UpdateMapEpisode(const Json& data);

    // Null when no record matches. A record's address is good until the next update.
    MapEpisodeData* GetEpisodeById(int id);
    MapEpisodeData* GetEpisodeConteiningLevel(int levelId);
    /// Whether an unlocked episode holds that level.
    bool isLevelInOpenEpisode(int levelId);
    int GetLastEpisodeId() const;

    const std::vector<MapEpisodeData>& episodes() const { return _episodes; }
    /// -1 when no record has arrived as just opened.
    int justOpenedEpisodeId() const { return _justOpenedEpisodeId; }
    /// The length of the countdown last received, in milliseconds.
    int episodeUnlockTime() const { return _episodeUnlockTime; }
    void setEpisodeUnlockTime(int milliseconds);

    void update() override;

    /// The highest episode that the server has opened; -1 before the first data.
    int lastOpenedEpisode = -1;
    /// The episode whose countdown was started last.
    int episodeToUnlockId = 1;

    /// Raised with the time left in every frame of a countdown, except during a level.
    Event<std::chrono::milliseconds> onTimeUpdate;
    OnComplete onTimerExpired;

private:
    /// In place of a known record, or its update.
    void merge(const MapEpisodeData& episode, bool replacing);
    void onProgressLoaded();

    std::vector<MapEpisodeData> _episodes;
    int _justOpenedEpisodeId = -1;
    int _episodeUnlockTime = 0;
    DateTime episodeUnlockDateTime;
    bool counting_ = false;
};

} // namespace Match3Core::Progress

using Match3Core::Progress::EpisodesManager;
