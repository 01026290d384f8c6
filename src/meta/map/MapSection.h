#pragma once

#include "meta/map/LevelButton.h"
#include "meta/map/MapEpisode.h"
#include "meta/map/MapGate.h"

namespace Match3Core::Map {

/// Two episodes of the map, each followed by its gate.
class MapSection final : public Component {
public:
    static constexpr int EPISODES = 2;

    /// Numbers the buttons and shows the player's progress on them.
    void UpdateButtons();
    void UpdateGates();
    void LoadQuests(int lastOpenedLevel);
    /// Whether that level is won and ends one of its episodes.
    bool CheckEpisodeEnd(int levelId, bool activateGate);

    // Null when it has none.
    MapEpisode* GetEpisodeByLevelId(int levelId) const;
    MapEpisode* GetEpisodeById(int episodeId) const;
    LevelButton* GetButtonTransformById(int levelId) const;

    bool CheckForContein(int levelId) const { return GetEpisodeByLevelId(levelId); }
    int startLevelId() const { return _episodes.front()->startLevelId; }
    int endLevelId() const { return _episodes.back()->endLevelId; }

    void awake() override;
    void start() override;

    int id = 0;
    std::vector<Ref<MapEpisode>> _episodes;
    /// Gate i follows episode i.
    std::vector<Ref<MapGate>> _gates;
    /// By level number.
    std::vector<LevelButton*> levelsButtons;

private:
    void UnlockEpisode();
};

/// The section in which the player last picked a level.
struct SectionManager {
    bool CheckEpisodeEnd(int levelId, bool activateGate) const {
        return currentMapSection->CheckEpisodeEnd(levelId, activateGate);
    }
    MapEpisode* GetEpisodeById(int id) const { return currentMapSection->GetEpisodeById(id); }
    MapEpisode* GetEpisodeByLevelId(int levelId) const { return currentMapSection->GetEpisodeByLevelId(levelId); }

    Ref<MapSection> currentMapSection;
};

} // namespace Match3Core::Map

using Match3Core::Map::MapEpisode;
using Match3Core::Map::MapGate;
using Match3Core::Map::MapSection;
