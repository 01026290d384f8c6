#include "net/offline/VirtualDataManager.h"

#include "net/RequestURLS.h"
#include "net/offline/SaveManager.h"
#include "net/offline/SavedRecords.h"
#include "net/offline/account/AuthDataManager.h"
#include "net/offline/account/FriendsDataManager.h"
#include "net/offline/account/SocialDataManager.h"
#include "net/offline/account/StatisticsDataManager.h"
#include "net/offline/catalogue/ConfigDataManager.h"
#include "net/offline/catalogue/LevelsDataManager.h"
#include "net/offline/catalogue/LevelsDataShortManager.h"
#include "net/offline/catalogue/PurchasesDataManager.h"
#include "net/offline/player/BoostersDataManager.h"
#include "net/offline/player/EpisodeDataManager.h"
#include "net/offline/player/ProgressDataManager.h"
#include "net/offline/player/QuestsDataManager.h"
#include "net/offline/player/TutorialDataManager.h"
#include "net/offline/player/UserDataManager.h"
#include "platform/core/Log.h"

namespace Match3Core::Virtual::Server::DataManagers {

template <class Manager, class... Others>
Manager& VirtualDataManager::create(Others&... others) {
    dataManagers.push_back(std::make_unique<Manager>(others...));
    return static_cast<Manager&>(*dataManagers.back());
}

VirtualDataManager::VirtualDataManager() {
    auto& auth = create<Auth::AuthDataManager>();
    auto& tutorials = create<Tutorial::TutorialDataManager>();
    auto& episodes = create<Episode::EpisodeDataManager>();
    auto& boosters = create<Boosters::BoostersDataManager>();
    auto& shortLevels = create<Levels::LevelsDataShortManager>(tutorials);
    auto& levels = create<Levels::LevelsDataManager>();
    auto& user = create<User::UserDataManager>();
    auto& quests = create<Quests::QuestsDataManager>(user);
    auto& progress = create<Progress::ProgressDataManager>(shortLevels, tutorials, boosters);
    auto& purchases = create<Purchase::PurchasesDataManager>(boosters, user, shortLevels, episodes);
    auto& config = create<Config::ConfigDataManager>();
    create<Quests::SocialDataManager>();
    auto& friends = create<Friends::FriendsDataManager>();
    statisticsManager = &create<Statistics::StatisticsDataManager>();
    levelsManager = &levels;

    // A route also lists the kinds that its first managers change, so that they are saved.
    using namespace RequestURLS;
    const std::pair<const char*, Route> routes[] = {
        {CLIENT_AUTH, {&auth}},
        {CLIENT_INIT,
         {&episodes, &quests, &boosters, &user, &progress, &shortLevels, &purchases, &config, &friends, &tutorials}},
        {GET_LEVELS_DATA, {&levels}},
        {APP_STAT, {&tutorials}},
        {START_GAME, {&levels, &boosters, &user, &purchases}},
        {END_GAME, {&episodes, &progress, &shortLevels, &user, &tutorials, &purchases, &boosters}},
        {USE_BOOSTER, {&boosters}},
        {BOOSTER_CANCEL, {&boosters}},
        {BUY, {&purchases, &user, &boosters, &episodes}},
        {PROGRESS, {&progress, &episodes}},
        {GET_USER_DATA, {&user}},
        {COMPLETE_QUET_TASK, {&quests}},
        {QUEST_COMPLETED, {&quests, &user}},
        {LEVEL_LOSE, {&purchases}},
        {REWARD_VIDEO_AD, {&user}},
    };
    for (const auto& [path, route] : routes)
        for (const DataManager* kind : route)
            addRequestProcessor(path, kind->type);
}

void VirtualDataManager::addRequestProcessor(const std::string& requestType, const std::string& dataManagerType) {
    Route& route = requestLib[requestType];
    if (DataManager* kind = find(dataManagerType); std::count(route.begin(), route.end(), kind) == 0)
        route.push_back(kind);
}

VirtualDataManager::Route VirtualDataManager::getProcessorForRequestType(const std::string& requestType) const {
    const auto found = requestLib.find(requestType);
    if (found == requestLib.end()) {
        Log::warning("Отсутсвует список обработчиков запроса {}", requestType);
        return {};
    }
    return found->second;
}

namespace {

/// Loads `content` into `kind` alone. False when a part of it could not be read.
bool read(DataManager& kind, const Json& content) {
    kind.clearData();
    return kind.loadFromSavedData(content);
}

/// A file that cannot be had from the server again is lost: say so on the terminal.
void reportLoss(const DataManager& kind) {
    if (kind.hasData())
        Log::error("a part of {}.json is lost: neither the file nor its copy can be read whole", kind.type);
    else
        Log::error("{}.json is lost: neither the file nor its copy can be read", kind.type);
}

} // namespace

void VirtualDataManager::loadSavedFiles() {
    std::set<std::string> present;
    for (const char* name : DataType::ALL)
        if (::SaveManager::HasSavedData(name))
            present.insert(name);
    const Json files = ::SaveManager::LoadData(DataType::ALL);
    for (const char* name : DataType::ALL) {
        DataManager& kind = *find(name);
        const Json* saved = findMember(files, name);
        if (::SaveManager::IsKeptTwice(name))
            loadKeptTwice(kind, saved, present.contains(name));
        else if (saved)
            loadOnce(kind, *saved);
    }
}

void VirtualDataManager::loadOnce(DataManager& kind, const Json& saved) {
    const bool whole = read(kind, saved);
    if (!kind.hasData())
        ::SaveManager::SetAside(kind.type);
    else if (!whole)
        ::SaveManager::CopyAside(kind.type);
}

// A file and its copy are written together, with the same text, so when they differ one of them was damaged from
// outside: a record is damaged when a member that the game writes is not of the type it is written with, or is missing
// where the other holds it. The game never takes a record away from these files: what one of the two lacks is lost.
void VirtualDataManager::loadKeptTwice(DataManager& kind, const Json* saved, bool filePresent) {
    const std::string& name = kind.type;
    const bool copyPresent = ::SaveManager::HasCopy(name);
    const std::optional<Json> copy = ::SaveManager::LoadCopy(name);
    auto fromFile = saved ? SavedRecords::of(kind, *saved) : std::nullopt;
    auto fromCopy = copy ? SavedRecords::of(kind, *copy) : std::nullopt;
    if (fromFile && fromCopy) {
        fromFile->compareWith(fromCopy);
        fromCopy->compareWith(fromFile);
    }
    if (fromFile && fromFile->covers(fromCopy)) {
        read(kind, *saved);
        if (copyPresent && copy != *saved)
            ::SaveManager::RestoreCopy(name, *saved);
        return;
    }
    if (fromCopy && fromCopy->covers(fromFile)) {
        read(kind, *copy);
        ::SaveManager::RestoreFromCopy(name, *copy);
        return;
    }

    const SavedRecords joined = SavedRecords::joined(kind, fromFile, fromCopy);
    kind.clearData();
    if (joined.size() > 0)
        read(kind, joined.content());
    if (!kind.hasData()) {
        // A new player has neither of the two yet.
        if (filePresent || copyPresent) {
            ::SaveManager::SetAside(name);
            reportLoss(kind);
        }
        return;
    }
    ::SaveManager::Rejoin(name, kind.getSavingData());
    const auto sizeOf = [](const std::optional<SavedRecords>& records) { return records ? records->size() : 0; };
    if (!joined.whole() || joined.size() < std::max(sizeOf(fromFile), sizeOf(fromCopy)))
        reportLoss(kind);
}

void VirtualDataManager::SaveAllDataManagers() {
    Route all;
    for (const auto& kind : dataManagers)
        all.push_back(kind.get());
    save(all);
}

Json VirtualDataManager::processRequest(const std::string& requestType, const Json& requestParams) {
    const Route route = getProcessorForRequestType(requestType);
    const bool answerable = Utils::TryRead(requestType, [&] {
        for (const DataManager* kind : route)
            kind->checkRequest(requestType, requestParams);
    });
    if (!answerable)
        return Json::object();

    DataCollector answer;
    answering = true;
    for (DataManager* kind : route)
        answer.merge(kind->processRequest(requestType, requestParams));
    answering = false;
    save(route);
    return answer.responceData();
}

void VirtualDataManager::UpdateData(const Json& data) {
    if (!data.is_object())
        return;
    for (const auto& entry : data.items())
        if (DataManager* kind = find(entry.key()))
            kind->UpdateData(entry.value());
}

bool VirtualDataManager::hasData(const std::string& kind) const {
    return find(kind)->hasData();
}

// A kind that holds no data is left out: sent empty, it would wipe the player's record on the game server.
Json VirtualDataManager::GetDataForSync() {
    DataCollector changes;
    for (const auto& kind : dataManagers)
        if (kind->hasData())
            changes.merge(kind->getSyncData());
    return changes.responceData();
}

void VirtualDataManager::confirmSync(const Json& sent) {
    for (const auto& kind : dataManagers)
        if (const Json* changes = findMember(sent, kind->type))
            kind->confirmSync(*changes);
}

std::map<std::string, int> VirtualDataManager::GetLevelsVersions() const {
    return levelsManager->GetLevelsVersions();
}

void VirtualDataManager::forgetLevel(int lid) {
    levelsManager->forget(lid);
    save({levelsManager});
}

// An event of a request, such as a purchase, is saved with the request's change: whole or not at all.
void VirtualDataManager::CollectStatisticsEvent(const Statistics::StatisticsData& data) {
    statisticsManager->CollectStatisticsEvent(data);
    if (answering)
        unsaved.insert(statisticsManager->type);
    else
        saveStatistics();
}

void VirtualDataManager::ClearStatisticsData(std::size_t sentCount) {
    statisticsManager->ClearStatisticsData(sentCount);
    saveStatistics();
}

DataManager* VirtualDataManager::find(const std::string& kind) const {
    for (const auto& each : dataManagers)
        if (each->type == kind)
            return each.get();
    return nullptr;
}

void VirtualDataManager::save(const Route& managers) {
    for (const DataManager* kind : managers)
        unsaved.insert(kind->type);
    Json files = Json::object();
    for (const auto& kind : dataManagers)
        if (unsaved.contains(kind->type) && kind->hasData())
            files[kind->type] = kind->getSavingData();
    if (::SaveManager::SaveData(files))
        unsaved.clear();
}

// With a save that has failed, if there is one: that may hold the request of one of the events.
void VirtualDataManager::saveStatistics() {
    save({statisticsManager});
}

} // namespace Match3Core::Virtual::Server::DataManagers
