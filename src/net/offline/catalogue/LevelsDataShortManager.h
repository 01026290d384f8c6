#pragma once

#include "net/offline/ListDataManager.h"
#include "net/offline/player/TutorialDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {

/// The tutorial of a level.
struct TutorialData {
    int id = 0;
    Json steps;
    bool completed = false;
};

/// What the map and the menus need to know of a level.
struct LevelShortData final : ManagerData {
    static LevelShortData fromObject(const Json& obj);
    Json getObjectData() const override;

    /// The position of the last threshold that `score` reaches, from 1.
    int getStarsCount(int score) const;

    int id = 0;
    int type = 0;
    std::vector<int> scoreNeeded;
    std::optional<TutorialData> tutorial;
};

class LevelsDataShortManager final : public ListDataManager<LevelShortData> {
public:
    explicit LevelsDataShortManager(const Tutorial::TutorialDataManager& tutorials)
        : ListDataManager(DataType::LEVELS_DATA_SHORT), _tutorialManager(tutorials) {}

    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    /// A tutorial that the player has finished is given as completed, whatever the server's record says.
    Json getSavingData() override;

    const LevelShortData* getLevelData(int lid) const { return findById(lid); }

private:
    const Tutorial::TutorialDataManager& _tutorialManager;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
