#pragma once

#include "net/offline/DataManager.h"

namespace Match3Core::Virtual::Server::DataManagers::Levels {

/// The description of one level, in the form in which it is saved and played. Other keys of the server's are dropped.
class LevelData final : public ManagerData {
public:
    static LevelData fromObject(const Json& obj);
    Json getObjectData() const override { return description; }

    int id = 0;
    int version = 0;

private:
    Json description;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Levels
