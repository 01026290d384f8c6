/*
 * Keeps the player's booster packages in step with server replies and runs the effects of boosters
 * on the open level. useBooster only sends a request; the effect starts when an
 * "activatedBoosters" value reaches useActivatedBoosters. That method makes the booster through
 * the KINDS table if a board is set, and otherwise parks the ids until initialize supplies one.
 * The board, the level and the started boosters are let go together in deinitialize, while the
 * package list stays.
 */
#include "level/boosters/BoostersManager.h"

#include "board/PlayField.h"
#include "level/ILevelState.h"
#include "level/boosters/InLevelBoosters.h"
#include "level/boosters/PreLevelBoosters.h"
#include "meta/progress/GameProgressManager.h"
#include "net/ErrorManager.h"
#include "net/NetworkManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "services/analytics/StatisticManager.h"
#include "services/util/Utils.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"

namespace Match3Core::Boosters {
namespace {

// Pairs the time of use with a factory, so one map serves both determineBoosterType and
// getBoosterByType.
struct Kind {
    const char* typeOfUse;
    /// Null for a booster that has no effect.
    std::unique_ptr<Booster> (*make)(const std::string& id, ILevelState& level, PlayField& board);
};

// Gives the different booster classes one function signature, so that their factories fit in the
// same map.
template <class T>
std::unique_ptr<Booster> make(const std::string& id, ILevelState& level, PlayField& board) {
    return std::make_unique<T>(id, level, board);
}

// Keyed by booster type, not by package id. CATS_PAW has no factory, so its activation merely
// gives input back.
const std::map<std::string, Kind> KINDS = {
    {BoostersManager::TOKEN_REMOVER, {BoosterTypes::INGAME, make<LolliPop>}},
    {BoostersManager::EXTRA_MOVES5, {BoosterTypes::INGAME, make<ExtraMoves5>}},
    {BoostersManager::FREE_SWITCH, {BoosterTypes::INGAME, make<FreeSwitch>}},
    {BoostersManager::CATS_PAW, {BoosterTypes::INGAME, nullptr}},
    {BoostersManager::BOMB_COOLER, {BoosterTypes::INGAME, make<BombCooler>}},
    {BoostersManager::LADY_BUG, {BoosterTypes::OUTGAME, make<LadyBug>}},
    {BoostersManager::FRUIT_BOMB, {BoosterTypes::OUTGAME, make<ColorBomb>}},
    {BoostersManager::FRUIT_WHEEL, {BoosterTypes::OUTGAME, make<FruitWheel>}},
    {BoostersManager::EXTRA_TIME, {BoosterTypes::OUTGAME, make<ExtraTime>}},
    {BoostersManager::STRIPE_WRAPPED, {BoosterTypes::OUTGAME, make<StripedWrapped>}},
    {BoostersManager::LUCKY_CANDY, {BoosterTypes::OUTGAME, make<LuckyCandy>}},
    {BoostersManager::EXTRA_TIME_GIFT, {BoosterTypes::OUTGAME, make<ExtraTimeGift>}},
    {BoostersManager::EXTRA_MOVES_GIFT, {BoosterTypes::OUTGAME, make<ExtraMoveGift>}},
};

template <class T>
bool contains(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The list is a copy, so filtering leaves the inventory as it is. The packages in it are shared,
// though: changing a count through the result changes the owned package.
template <class Test>
BoostersManager::Packages filter(BoostersManager::Packages packages, Test test) {
    std::erase_if(packages, [&test](const BoostersManager::Package& package) { return !test(*package); });
    return packages;
}

BoostersManager::Package first(const BoostersManager::Packages& packages) {
    return packages.empty() ? nullptr : packages.front();
}

// With userLevel 4 the limit is 5: a package for level 5 passes, one for level 6 does not.
bool isOpened(const BoosterPackage& package) {
    return package.availabelInLevel <= manager<GameProgressManager>().userLevel + 1;
}

BoostersManager::Packages readPackages(const Json& records) {
    BoostersManager::Packages packages;
    for (const Json& record : records)
        Utils::TryRead("a booster", [&] { packages.push_back(std::make_shared<BoosterPackage>(record)); });
    return packages;
}

// Static members outlive the manager object, so they need a reset of their own.
const StaticReset reset([] {
    BoostersManager::boosterIsActive = false;
    BoostersManager::boosterActiveId.clear();
});

} // namespace

// Defined here because the header only declares Booster, and destroying the list of unique_ptr
// needs the complete type.
BoostersManager::BoostersManager() = default;
BoostersManager::~BoostersManager() = default;

// A package of an unknown type therefore matches neither INGAME nor OUTGAME in the queries below.
std::string BoostersManager::determineBoosterType(const std::string& type) {
    const auto kind = KINDS.find(type);
    return kind == KINDS.end() ? "" : kind->second.typeOfUse;
}

// Replies

UpdateKeys BoostersManager::updateKeys() {
    return {{"boosters", {this, &BoostersManager::UpdateData}},
            {"activatedBoosters", {this, &BoostersManager::UseActivatedBoosters}}};
}

// Additions and removals are collected first and applied after the loop, so the list does not
// change while records are matched against it. For a known id the count is replaced, not added: 3
// owned and 5 reported give 5. The owned object itself is updated, so whoever shares it sees the
// new count, and its selection survives unless the count is 0.
void BoostersManager::updateBoosterPackages(const Json& data) {
    Packages added;
    Packages removed;
    for (const Json& record : data) {
        const auto update = std::make_shared<BoosterPackage>(record);
        const Package known = getBoosterPackageById(update->id);
        if (!known) {
            added.push_back(update);
        } else if (member(record, "removed") == true) {
            removed.push_back(known);
        } else {
            if (known->type != update->type)
                Log::error("у обновляемого пакета бустеров с идентификатором {} не совпадают типы", known->id);
            known->setCount(update->count());
        }
    }
    addBoosterPackage(added);
    removeBoosterPackages(removed);
}

void BoostersManager::UseActivatedBoosters(const Json& data) {
    // To the JSON library a single value is a list of one.
    std::vector<std::string> ids;
    for (const Json& id : data)
        ids.push_back(Utils::Text(id));
    useActivatedBoosters(ids);
}

// The inventory

void BoostersManager::addBoosterPackage(const Json& records) {
    addBoosterPackage(readPackages(records));
}

void BoostersManager::addBoosterPackage(const Packages& packages) {
    for (const Package& package : packages) {
        // Looked up anew for each package, so two new ones of the same type and levels in one call
        // merge as well: counts of 2 and 3 leave one entry of 5. none_of stops at the first merge,
        // which keeps the count from being added twice.
        const Packages sameType = getBoosterPackagesByType(package->type);
        if (std::none_of(sameType.begin(), sameType.end(),
                         [&package](const Package& owned) { return owned->mergePackage(*package); }))
            boosterPackageList.push_back(package);
    }
}

void BoostersManager::removeBoosterPackages(const Packages& packages) {
    // Compares ids rather than pointers, so a separately built package with the same id also
    // removes the owned one.
    for (const Package& package : packages)
        std::erase_if(boosterPackageList, [&package](const Package& owned) { return owned->id == package->id; });
}

void BoostersManager::addBoster(const std::string& id, int count) {
    // An unknown id is ignored. A negative count takes boosters away, and on reaching 0 setCount
    // also clears the selection.
    if (const Package package = getBoosterPackageById(id))
        package->setCount(package->count() + count);
}

BoostersManager::Package BoostersManager::getBoosterPackageById(const std::string& id) const {
    return first(filter(boosterPackageList, [&](const BoosterPackage& package) { return package.id == id; }));
}

BoostersManager::Packages BoostersManager::getBoosterPackagesByType(const std::string& type) const {
    return filter(boosterPackageList, [&](const BoosterPackage& package) { return package.type == type; });
}

BoostersManager::Packages BoostersManager::getBoosterPackagesByBoosterType(const std::string& typeOfUse) const {
    return filter(boosterPackageList, [&](const BoosterPackage& package) { return package.typeOfUse == typeOfUse; });
}

// An empty useOnlyOnLevels passes for every lid, while a list of just 12 passes for lid 12 alone.
// This query filters by level id, the next one by level type.
BoostersManager::Packages
BoostersManager::getAvailableBoosterPackageByBoosterType(const std::string& typeOfUse, int lid,
                                                         const std::vector<std::string>& exseption) const {
    return filter(getBoosterPackagesByBoosterType(typeOfUse), [&](const BoosterPackage& package) {
        return isOpened(package) && (package.useOnlyOnLevels.empty() || contains(package.useOnlyOnLevels, lid)) &&
               !contains(exseption, package.type);
    });
}

BoostersManager::Packages BoostersManager::getAvailableBoosterPackagesByLevelType(const std::string& typeOfUse,
                                                                                  int levelType) const {
    return filter(getBoosterPackagesByBoosterType(typeOfUse), [&](const BoosterPackage& package) {
        return isOpened(package) && !contains(package.exseptionLevelTypes, levelType);
    });
}

// levelId is one lower than the level number in the package: levelId 9 finds a package for level
// 10. If several match, the first in the list is returned.
BoostersManager::Package BoostersManager::getJustOpenedBoosterPackage(int levelId) const {
    return first(filter(boosterPackageList,
                        [&](const BoosterPackage& package) { return package.availabelInLevel == levelId + 1; }));
}

std::vector<std::string> BoostersManager::getSelectedBoostersIds() const {
    std::vector<std::string> ids;
    for (const Package& package : getBoosterPackagesByBoosterType(BoosterTypes::OUTGAME))
        if (package->selected)
            ids.push_back(package->id);
    return ids;
}

// The running level

void BoostersManager::initialize(PlayField& board, ILevelState& level) {
    // Both references must be set before the parked ids run, since useActivatedBoosters would park
    // them again without a board. The exchange empties the list, so the ids start only once.
    playField = board;
    levelState = level;
    useActivatedBoosters(std::exchange(boosterInTurn, {}));
}

void BoostersManager::deinitialize() {
    // Only an ending takes a waiting booster down with its effect. Without one, as when an error leads back to the
    // start screen, the booster is given back as a refused use is, since its level is gone.
    if (levelState && boosterIsActive)
        requestRefund();
    // The refund check above reads levelState and boosterIsActive, so they are cleared only now.
    // The boosters hold plain references to board and level and must not be used beyond this
    // point.
    playField = nullptr;
    levelState = nullptr;
    activatedBoosters.clear();
    boosterIsActive = false;
}

void BoostersManager::useBooster(const std::string& id) {
    if (!getBoosterPackageById(id)) {
        Log::error("Отсутствует пакет бустеров с искомым id {}", id);
        return;
    }
    // Input is locked before the request goes out, so that the player cannot move while the reply
    // is awaited.
    if (levelState)
        levelState->setInputEnabled(false);
    UseBoosterRequest(id);
    StatisticManager::CollectStatisticsEvent("use_boost", {{"id", id}});
}

void BoostersManager::UseBoosterRequest(const std::string& id) {
    // The id is captured by value because the reply can arrive after the caller's string is gone.
    // The retry repeats only the request, so the statistics event in useBooster is not sent again.
    const auto onReply = [this, id](const Json&, const ServerErrors& errors) {
        if (errors.empty())
            EventManager::UpdateBoostersButtons(id);
        else
            ErrorManager::ShowError(errors.front(), {this, [this, id] { UseBoosterRequest(id); }});
    };
    manager<NetworkManager>().GetRequest(RequestURLS::USE_BOOSTER, {{"id", id}}, {this, onReply}, false,
                                         Register::useVirtualServer);
}

void BoostersManager::useActivatedBoosters(const std::vector<std::string>& ids) {
    if (!playField) {
        boosterInTurn = ids;
        return;
    }
    for (const std::string& id : ids) {
        EventManager::BlockHud(true);
        EventManager::UpdateBoostersButtons(id);
        // The list takes ownership before the effect starts, so the booster outlives this call.
        // When none could be made, no effect will give input back, so that happens here.
        if (std::unique_ptr<Booster> booster = getBoosterByType(id)) {
            activatedBoosters.emplace_back(std::move(booster))->useBooster();
            levelState->OnUseBooster(id);
        } else {
            levelState->setInputEnabled(true);
        }
    }
}

// Returns null for an unknown package as well as for a type without a factory. Otherwise board and
// level are dereferenced, so they must be set, which the caller ensures by parking ids without a
// board.
std::unique_ptr<Booster> BoostersManager::getBoosterByType(const std::string& id) const {
    const Package package = getBoosterPackageById(id);
    if (!package) {
        Log::error("Пакета бустеров c таким id {} не существует", id);
        return nullptr;
    }
    const auto kind = KINDS.find(package->type);
    return kind != KINDS.end() && kind->second.make ? kind->second.make(id, *levelState, *playField) : nullptr;
}

// Reaches only boosters already started; one that is made later begins enabled.
void BoostersManager::setEnableBoosters(bool value) {
    for (const auto& booster : activatedBoosters)
        booster->enable = value;
}

void BoostersManager::endWaitingBoosters() {
    if (!boosterIsActive)
        return;
    requestRefund();
    EventManager::BoosterCancelled();
}

// The request names no booster, so callers first check boosterIsActive to be sure that one is
// waiting.
void BoostersManager::requestRefund() {
    // Nothing can wait for the answer, which only brings the new count.
    manager<NetworkManager>().GetRequest(RequestURLS::BOOSTER_CANCEL, nullptr, {}, false, Register::useVirtualServer);
}

// Boosters stay in the list after their effect until the level is left, so the answer depends on
// what each reports, not on the list's size.
bool BoostersManager::isBoosterFlying() const {
    return std::any_of(activatedBoosters.begin(), activatedBoosters.end(),
                       [](const auto& booster) { return booster->isFlying(); });
}

} // namespace Match3Core::Boosters
