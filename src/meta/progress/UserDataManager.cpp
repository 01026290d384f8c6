#include "meta/progress/UserDataManager.h"

#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "services/economy/CurrencyManager.h"
#include "services/util/Amounts.h"
#include "services/util/RecordReading.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"

#include <charconv>

namespace Match3Core::Progress {
namespace {

std::chrono::milliseconds readTimeOut(const Json& value) {
    const std::string text = Utils::Text(value);
    std::int64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size())
        throw FormatError("lifeTimeout is not a whole number");
    // It is added to the clock, which must not overflow.
    constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max() / 4;
    return std::chrono::milliseconds(std::clamp(count, -limit, limit));
}

} // namespace

UpdateKeys UserDataManager::updateKeys() {
    return {{"userData", {this, &UserDataManager::UpdateData}}};
}

void UserDataManager::InitUserData(const Json& userData) {
    for (const char* key : {"life", "id", "lifeTimeout", "isNew"})
        if (!findMember(userData, key))
            throw FormatError(std::string("userData lacks ") + key);
    setLives(Amounts::read(userData["life"]));
    userId_ = Utils::Text(userData["id"]);
    setLivesTimeOut(readTimeOut(userData["lifeTimeout"]));
    isNew_ = lenientFlag(userData["isNew"]);
    if (const Json* gold = findMember(userData, "balance"))
        setBalance(Amounts::read(*gold));
}

void UserDataManager::UpdateUserData(const Json& data) {
    if (const Json* life = findMember(data, "life"))
        setLives(Amounts::read(*life));
    if (const Json* timeOut = findMember(data, "lifeTimeout"))
        setLivesTimeOut(readTimeOut(*timeOut));
    if (const Json* gold = findMember(data, "balance")) {
        setBalance(Amounts::read(*gold));
        CurrencyManager::instance().setUserGold(balance_);
    }
}

void UserDataManager::RequestUserData() {
    manager<NetworkManager>().GetRequest(RequestURLS::GET_USER_DATA, Json::object(),
                                         {this, &UserDataManager::RequestUserDataHandler}, false,
                                         Register::useVirtualServer);
}

void UserDataManager::RequestUserDataHandler(const Json& response, const ServerErrors& errors) {
    if (!errors.empty()) {
        ErrorManager::ShowError(errors.front(), {this, &UserDataManager::RequestUserData});
        return;
    }
    const Json* userData = findMember(response, "userData");
    Utils::TryRead("user data", [&] { UpdateData(userData ? *userData : response); });
}

void UserDataManager::setLives(int value) {
    lives_ = std::max(value, 0);
    livesCountChanged(lives_);
}

void UserDataManager::setBalance(int value) {
    balance_ = value;
    moneyCountChanged(value);
}

void UserDataManager::setLifeAddTime(DateTime time) {
    lifeAddTime_ = time;
    livesAddTimeChanged(time);
}

void UserDataManager::setLivesTimeOut(std::chrono::milliseconds timeOut) {
    livesTimeOut_ = timeOut;
    setLifeAddTime(wallClock().now() + timeOut);
}

} // namespace Match3Core::Progress
