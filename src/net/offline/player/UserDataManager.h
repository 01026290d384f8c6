#pragma once

#include "net/offline/player/UserData.h"

namespace Match3Core::Virtual::Server::DataManagers::User {

/// The one place where gold changes hands and where lives are taken, given back and restored. It checks neither the
/// balance nor the lives: the client does that before it asks.
class UserDataManager final : public DataManager {
public:
    UserDataManager() : DataManager(DataType::USER_DATA) {}

    void checkRequest(const std::string& requestType, const Json& requestParams) const override;
    DataCollector processRequest(const std::string& requestType, const Json& requestParams) override;
    DataCollector getSyncData() override;
    void confirmSync(const Json& sent) override;
    bool UpdateData(const Json& data) override;
    Json getSavingData() override;
    void clearData() override { userData.reset(); }
    /// A saved record that cannot be read whole keeps what can be read of it.
    bool loadFromSavedData(const Json& savedData) override;
    bool hasData() const override { return userData.has_value(); }
    SavedShape savedShape() const override { return SavedShape::ONE; }
    /// What can be read of it, as the loading of a saved record keeps it.
    Json rewritten(const std::string& id, const Json& value) const override;

    /// Charges a pack, and grants its lives and its gold, the latter with `freeCount` on top.
    DataCollector applyPurchase(const Json& items, float finalPrice, int freeCount);
    DataCollector questComplete(int goldReward);

private:
    std::optional<UserData> userData;
    /// The game server has set the balance since the last upload was made.
    bool refreshedSinceSync = false;
};

} // namespace Match3Core::Virtual::Server::DataManagers::User
