#pragma once

#include "net/offline/catalogue/LevelsDataShortManager.h"
#include "net/offline/player/BoostersDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Progress {

/// The best result on a level that has been opened.
struct ProgressData final : ManagerData {
    static ProgressData fromObject(const Json& obj);
    Json getObjectData() const override { return {{"score", score}, {"stars", stars}, {"unlocked", unlocked}}; }

    int lid = 0;
    int score = 0;
    int stars = 0;
    bool unlocked = true;
};

/// The player's results. A win opens the next level, with its free boosters, and completes the level's tutorial.
class ProgressDataManager final : public DataManager {
public:
    ProgressDataManager(const Levels::LevelsDataShortManager& levels, Tutorial::TutorialDataManager& tutorials,
                        Boosters::BoostersDataManager& boosters);

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override;
    bool UpdateData(const Json& data) override;
    Json getSavingData() override;
    void clearData() override;
    bool hasData() const override { return receivedEmpty || !_progress.empty(); }
    SavedShape savedShape() const override { return SavedShape::MAP; }
    Json rewritten(const std::string& id, const Json& value) const override;

private:
    DataCollector completeLevel(int lid, int score);
    /// Opens the level if need be.
    ProgressData& entryOf(int lid);

    /// In the order in which the levels were opened.
    std::vector<ProgressData> _progress;
    bool receivedEmpty = false;
    const Levels::LevelsDataShortManager& _levelProgress;
    Tutorial::TutorialDataManager& _tutorialManager;
    Boosters::BoostersDataManager& _boosterDataManager;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Progress
