#pragma once

#include "net/IResponsibleManager.h"
#include "net/ServerError.h"
#include "platform/core/Event.h"
#include "platform/io/WallClock.h"

namespace Match3Core::Progress {

/// The client's copy of the player's lives and gold. The server counts them; this only shows them.
class UserDataManager final : public Object, public IResponsibleManager {
public:
    UpdateKeys updateKeys() override;

    /// Throws FormatError when a required key is missing.
    void InitUserData(const Json& userData);
    void UpdateData(const Json& data) { UpdateUserData(data); }
    void RequestUserData();

    const std::string& userId() const { return userId_; }
    bool isNew() const { return isNew_; }

    int lives() const { return lives_; }
    void setLives(int value);
    int balance() const { return balance_; }
    void setBalance(int value);
    DateTime lifeAddTime() const { return lifeAddTime_; }
    void setLifeAddTime(DateTime time);
    /// From the last update to the next life, as the server sent it.
    std::chrono::milliseconds livesTimeOut() const { return livesTimeOut_; }
    void setLivesTimeOut(std::chrono::milliseconds timeOut);

    /// The id of the level that the player picked last.
    int selectedLevel = 0;

    Event<int> livesCountChanged;
    Event<int> moneyCountChanged;
    Event<DateTime> livesAddTimeChanged;

private:
    void UpdateUserData(const Json& data);
    void RequestUserDataHandler(const Json& response, const ServerErrors& errors);

    std::string userId_;
    bool isNew_ = false;
    int lives_ = 0;
    int balance_ = 0;
    DateTime lifeAddTime_;
    std::chrono::milliseconds livesTimeOut_{};
};

} // namespace Match3Core::Progress

using Match3Core::Progress::UserDataManager;
