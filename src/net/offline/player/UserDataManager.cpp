/*
 * Applies requests to the player's gold and lives and keeps count of what the server has still to
 * be told. processRequest first restores the lives that are due, then makes the change and answers
 * with the whole record. For a sync, getSyncData hands out the unsent gold and confirmSync later
 * takes that amount off, unless UpdateData brought a new balance in between.
 */
#include "net/offline/player/UserDataManager.h"

#include "level/progress/GameResult.h"
#include "net/RequestURLS.h"
#include "net/offline/SavedRecords.h"
#include "services/ads/AdManager.h"
#include "services/util/Amounts.h"
#include "shell/Managers.h"

namespace Match3Core::Virtual::Server::DataManagers::User {
namespace {

// The default applies only without an ad manager or with an empty reward. A reward that has items
// but no gold gives 0.
int advertGold() {
    const auto* adverts = findManager<AdManager>();
    if (!adverts || adverts->Reward().empty())
        return AdManager::DEFAULT_GOLD;
    int gold = 0;
    for (const ValuableItem& item : adverts->Reward())
        gold = Amounts::add(gold, item.type == ValuableItemTypes::GOLD ? item.count : 0);
    return gold;
}

} // namespace

// Without a record the other kinds still answer, but nothing can be paid for or paid out.
void UserDataManager::checkRequest(const std::string& requestType, const Json& requestParams) const {
    if (!userData && (requestType == RequestURLS::BUY || requestType == RequestURLS::QUEST_COMPLETED))
        throw FormatError("there is no user data yet");
    if (requestType == RequestURLS::END_GAME)
        Fields::integer(requestParams, "result");
}

DataCollector UserDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    if (!userData)
        return {};
    // Has to come before takeLife, which starts a countdown only from full lives. With 4 lives and
    // the fifth due, this makes 5, and starting a game then leaves 4 with a full period to wait.
    userData->CheckUserLifes();

    if (requestType == RequestURLS::CLIENT_INIT) {
        DataCollector answer = prepareRequestResult(getSavingData());
        // Cleared after the answer is built, so that this one answer still carries the flag as it
        // was.
        userData->isNew = false;
        return answer;
    }
    if (requestType == RequestURLS::START_GAME) {
        userData->takeLife();
        return {};
    }
    if (requestType == RequestURLS::END_GAME) {
        // A win gives back the life that starting the game took.
        if (Fields::integer(requestParams, "result") == GameResult::LEVEL_COMPLETE)
            userData->addLives(1);
    } else if (requestType == RequestURLS::REWARD_VIDEO_AD) {
        userData->addGold(advertGold());
    } else if (requestType != RequestURLS::GET_USER_DATA) {
        return {};
    }
    return prepareRequestResult(getSavingData());
}

DataCollector UserDataManager::getSyncData() {
    if (!userData)
        return {};
    refreshedSinceSync = false;
    // The sign turns: used_balance is positive for spending, while the upload is the change to the
    // balance.
    return prepareRequestResult({{"lifesCount", userData->life},
                                 {"lifeTimeout", userData->nextLife.remainingClamped()},
                                 {"balance", -userData->used_balance}});
}

// After a balance from the server, what is unsent is only what was spent or won since: the server settled the rest.
void UserDataManager::confirmSync(const Json& sent) {
    // If 30 was spent, -30 was sent. Another 10 spent meanwhile makes used_balance 40, and 40 - 30
    // leaves 10 for the next sync.
    if (userData && !refreshedSinceSync)
        userData->used_balance = Amounts::add(userData->used_balance, Fields::amount(sent, "balance"));
}

bool UserDataManager::UpdateData(const Json& data) {
    return Utils::TryRead(type, [&] {
        if (!userData) {
            userData = UserData::fromObject(data);
            return;
        }
        userData->Update(data);
        // Set only after Update has succeeded, and kept until the next getSyncData.
        refreshedSinceSync |= !member(data, "balance").is_null() || !member(data, "_used_balance").is_null();
    });
}

bool UserDataManager::loadFromSavedData(const Json& savedData) {
    // One that is not whole keeps what can be read of it, even where the lenient reading would take it all.
    if (const auto records = SavedRecords::of(*this, savedData);
        DataManager::loadFromSavedData(savedData) && records && records->whole())
        return true;
    // Replaces whatever the lenient reading stored, and leaves no record at all if the gold cannot
    // be read.
    userData = UserData::salvaged(savedData);
    return false;
}

Json UserDataManager::rewritten(const std::string& /*id*/, const Json& value) const {
    try {
        return UserData::fromObject(value).getObjectData();
    } catch (const FormatError&) {
        if (const auto user = UserData::salvaged(value))
            return user->getObjectData();
        // Passes on the error of the first, full reading.
        throw;
    }
}

Json UserDataManager::getSavingData() {
    // Needs a record. The stamp is renewed first so that the returned object includes it.
    userData->renewRateUsStamp();
    return userData->getObjectData();
}

DataCollector UserDataManager::applyPurchase(const Json& items, float finalPrice, int freeCount) {
    userData->addGold(-Amounts::limited(math::roundToInt(finalPrice)));
    // The free amount counts only along with gold among the items. A price of 10 for 50 gold with
    // 5 free changes the balance by -10 and then +55.
    if (const int gold = Fields::countOf(items, ValuableItemTypes::GOLD))
        userData->addGold(gold + std::max(freeCount, 0));
    if (const int lives = Fields::countOf(items, ValuableItemTypes::LIFE))
        userData->addLives(lives);
    return prepareRequestResult(getSavingData());
}

DataCollector UserDataManager::questComplete(int goldReward) {
    userData->addGold(goldReward);
    return prepareRequestResult({{"balance", userData->balance}});
}

} // namespace Match3Core::Virtual::Server::DataManagers::User
