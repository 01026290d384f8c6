#pragma once

#include "net/offline/DataCollector.h"
#include "net/offline/DataType.h"

namespace Match3Core::Virtual::SaveManager {

class ISavableObject {
public:
    virtual ~ISavableObject() = default;

    virtual Json getSavingData() = 0;
    /// False when some or all of it could not be read.
    virtual bool loadFromSavedData(const Json& savedData) = 0;
};

} // namespace Match3Core::Virtual::SaveManager

namespace Match3Core::Virtual::Server::DataManagers {

/// A record of a data manager. Each has a static `fromObject`, which throws FormatError on what it cannot read.
struct ManagerData {
    virtual ~ManagerData() = default;

    virtual Json getObjectData() const = 0;
};

/// How the file of one of the player's kinds holds its records: a list of them by their "id", an object of them by its
/// keys, or one record.
enum class SavedShape { NONE, LIST, MAP, ONE };

/// Keeps one kind of the offline server's data, and answers its part of the requests that are routed to it.
class DataManager : public SaveManager::ISavableObject {
public:
    explicit DataManager(std::string kind) : type(std::move(kind)) {}

    /// Throws FormatError when the request cannot be answered. Every manager of a route is asked before the first
    /// changes anything.
    virtual void checkRequest(const std::string& /*requestType*/, const Json& /*requestParams*/) const {}
    virtual DataCollector processRequest(const std::string& /*requestType*/, const Json& /*requestParams*/) {
        return {};
    }

    /// What the kind has to upload.
    virtual DataCollector getSyncData() { return {}; }
    /// The game server has accepted `sent`, an earlier value of the above.
    virtual void confirmSync(const Json& /*sent*/) {}

    /// Takes the kind's key of a reply of the game server. What cannot be read is logged and skipped, and gives false.
    virtual bool UpdateData(const Json& data) = 0;
    virtual void clearData() = 0;
    bool loadFromSavedData(const Json& savedData) override {
        clearData();
        return UpdateData(savedData);
    }

    /// False while a kind that should hold data has been neither loaded nor received. It is not saved then.
    virtual bool hasData() const = 0;

    /// For a kind that is kept twice: how its file holds the records by which it is compared with its copy.
    virtual SavedShape savedShape() const { return SavedShape::NONE; }
    /// A record of the kind's file, `id` being its key or its "id", as the game would write it again. Throws
    /// FormatError when the game cannot read it.
    virtual Json rewritten(const std::string& /*id*/, const Json& value) const { return value; }

    const std::string type;

protected:
    /// An answer of one piece, under the name of this kind.
    DataCollector prepareRequestResult(Json value) const { return {type, std::move(value)}; }
};

} // namespace Match3Core::Virtual::Server::DataManagers
