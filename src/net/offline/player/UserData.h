#pragma once

#include "net/offline/DataManager.h"
#include "net/offline/Fields.h"

namespace Match3Core::Virtual::Server::DataManagers::User {

/// The player's gold, lives and profile.
class UserData final : public ManagerData {
public:
    static constexpr int MAX_LIVES = 5;

    static UserData fromObject(const Json& obj);
    /// What can be read of a saved record that cannot be read whole. None without its gold, which is what it is worth.
    static std::optional<UserData> salvaged(const Json& obj);
    /// Takes the gold and the lives of a later object. What it lacks stays.
    void Update(const Json& data);
    Json getObjectData() const override;

    /// Adds the lives that time has restored.
    void CheckUserLifes();
    /// Sets the next life a whole period ahead.
    void StartTimeout();
    void takeLife();
    void addLives(int count);
    /// Negative for spending. It counts towards the next upload.
    void addGold(int amount);
    /// Allows the rate-us prompt again every three days.
    void renewRateUsStamp();

    int balance = 0;
    /// Gold spent less gold won that the game server does not know of yet.
    int used_balance = 0;
    int life = 0;
    Deadline nextLife;
    bool isNew = false;

private:
    int sid = 0;
    std::string id;
    std::string lastName;
    std::string firstName;
    std::string photo;
    std::string sessionId;
    std::string gender;
    bool tester = false;
    /// The rate-us stamp, in ticks of 100 ns since the year 1.
    std::int64_t lastEnter = 0;
};

} // namespace Match3Core::Virtual::Server::DataManagers::User
