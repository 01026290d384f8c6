#pragma once

#include "net/offline/DataManager.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::Episode {

/// An episode of the map, with the countdown that opens it.
class EpisodeData final : public ManagerData {
public:
    static EpisodeData fromObject(const Json& obj);
    /// Takes the keys that a later object has. The end of the countdown does not move.
    void updateData(const Json& obj);
    Json getObjectData() const override;

    /// The milliseconds left; never positive without a countdown.
    int unlockTimeout() const;
    /// Starts the countdown anew, also on an episode that is open.
    void startUnlock();
    /// Opens the episode, as "just opened", when its countdown has run out.
    void CheckUnlockTimer();
    void unLockEpisode();

    int id = 0;
    int startLevelIndex = -1;
    int finishLevelIndex = -1;
    bool unlocked = false;
    /// Opened by its countdown and not yet reported in the initial data.
    bool justOpened = false;

private:
    Deadline unlockDateTime;
    std::string packId;
    bool timerHasBeenStarted = false;
};

} // namespace Match3Core::Virtual::Server::DataManagers::Episode
