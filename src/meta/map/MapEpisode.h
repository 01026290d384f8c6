#pragma once

#include "platform/scene/SceneObject.h"

namespace Match3Core::Map {

/// The part of the map that holds one episode. Its level buttons are named "1" to "15".
class MapEpisode final : public Component {
public:
    static constexpr int LEVELS = 15;

    void SetLevelsNumbers();
    bool CheckForContein(int levelId) const { return startLevelId <= levelId && levelId <= endLevelId; }

    int id = 0;
    int startLevelId = 0;
    int endLevelId = 0;
};

} // namespace Match3Core::Map
