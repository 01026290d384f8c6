#pragma once

#include "level/data/LevelDataShort.h"
#include "net/IResponsibleManager.h"

#include <optional>

/// The client's copy of every level's result. New stars and new unlocks are held back until the map has shown them.
class GameProgressManager final : public Object, public IResponsibleManager {
public:
    struct NewStars {
        int lid;
        int stars;
        /// The level had no stars before, so the player moves on.
        bool firstWin;
    };

    UpdateKeys updateKeys() override;

    void init(const std::vector<LevelDataShort>& levelsDataShort, const Json& gameProgress);
    void UpdateData(const Json& data) { updateLevelProgress(data); }

    /// Null when there is no such level.
    LevelDataShort* getShortLevelData(int lid);
    int levelsCount() const { return static_cast<int>(_levelsDataShort.size()); }

    /// Unlocks `newOpenedLevel` and makes it the player's level.
    void openNewLevel();

    /// The highest unlocked level id, as far as the map has played it.
    int userLevel = 0;
    /// The highest unlocked level id before the latest unlock.
    int lastOpenedLevel = 0;
    /// The level id of the latest unlock.
    int newOpenedLevel = 0;
    std::optional<NewStars> levelWithNewStars;

private:
    void updateLevelProgress(const Json& data);
    void replaceProgress(const Json& progress);
    void mergeProgress(const Json& progress);

    std::vector<LevelDataShort> _levelsDataShort;
};
