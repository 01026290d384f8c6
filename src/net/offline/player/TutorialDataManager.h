/*
 * Holds one completion flag per tutorial id, on top of the generic list storage. The sync upload
 * has the same content as the saved data.
 */
#pragma once

#include "net/offline/ListDataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Tutorial {

struct TutorialData final : ManagerData {
    static TutorialData fromObject(const Json& obj);
    Json getObjectData() const override { return {{"id", id}, {"completed", completed}}; }

    int id = 0;
    // A record can exist with this still false, so finding one is not enough to call a tutorial
    // finished.
    bool completed = false;
};

/// The tutorials that the player has finished.
class TutorialDataManager final : public ListDataManager<TutorialData> {
public:
    TutorialDataManager() : ListDataManager(DataType::TUTORIALS_DATA) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override { return prepareRequestResult(getSavingData()); }

    // Adds the record if it is not there yet.
    void addCompletedTutorial(int id);
    bool isCompleted(int id) const;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Tutorial
