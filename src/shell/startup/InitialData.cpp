/*
 * Turns the reply of the start request into the game's settings and managers. isUsable tries out
 * the readers beforehand and drops their results; apply then reads the configuration, fills the
 * level settings and registers the managers. Their order matters, because later ones read earlier
 * ones: quests need the progress, and the currency needs the player's balance. A fault in the
 * configuration or in the player's data is thrown to the caller, while the parts read through take
 * may fail one by one.
 */
#include "shell/startup/InitialData.h"

#include "level/LevelConfig.h"
#include "level/LevelManager.h"
#include "level/boosters/BoostersManager.h"
#include "level/tutorial/TutorialManager.h"
#include "meta/comics/ComicsManager.h"
#include "meta/offers/OfferManager.h"
#include "meta/progress/EpisodesManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/progress/UserDataManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/QuestsManager.h"
#include "net/Register.h"
#include "net/offline/DataType.h"
#include "platform/io/SettingsStore.h"
#include "services/ads/AdManager.h"
#include "services/economy/CurrencyManager.h"
#include "services/economy/PurchasablePackageManager.h"
#include "services/social/FacebookManager.h"
#include "services/social/PostingManager.h"
#include "services/util/GameSettings.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/navigation/UIManager.h"

namespace InitialData {

namespace {

struct AlmostThresholds {
    int clearTargets, dropDownTargets, scorePercent;
};

struct Config {
    StartScreenOptions startScreen;
    std::map<int, TokenSpawnParams> spawnSettings;
    // Empty when the reply has no "stat" object; InitLevelConfig then leaves the values in
    // Register as they were.
    std::optional<AlmostThresholds> almost;
};

// Falls back on null only, so a zero sent by the server is passed on and not replaced.
int intOr(const Json& object, std::string_view key, int fallback) {
    const Json& value = member(object, key);
    return value.is_null() ? fallback : Utils::Int(value);
}

void require(bool condition, const char* complaint) {
    if (!condition)
        throw FormatError(complaint);
}

/// Throws at a malformed value.
Config readConfig(const Json& source) {
    // A configuration that is not an object is refused outright, whereas a missing number inside
    // it gets a default.
    require(source.is_object(), "no configuration");
    Config config;
    const Json& secondSet = member(source, "isShowMobNewStartScreen");
    // Null has to be ruled out before get<bool>, which does not accept it.
    config.startScreen = {!secondSet.is_null() && secondSet.get<bool>(), intOr(source, "freeGoldSocialLogin", 0),
                          intOr(source, "mobSocialAuthCount", 0)};
    for (const auto& [type, name] : LevelConfig::spawnedTokenTypes)
        config.spawnSettings[type] = TokenSpawnParams::fromObject(source, type, name, 0, 0, true);
    if (const Json& stat = member(source, "stat"); stat.is_object()) {
        config.almost = AlmostThresholds{intOr(stat, "clearAlmostCount", 2), intOr(stat, "dropDownAlmostCount", 1),
                                         intOr(stat, "scoreLeftAlmostPercent", 20)};
    }
    return config;
}

// The spawn settings are replaced as a whole, so no entry of an earlier reply stays behind,
// whereas the thresholds change only when the reply brought them.
void InitLevelConfig(const Config& config) {
    LevelConfig::spawnSettings = config.spawnSettings;
    if (config.almost) {
        Register::clearAlmostCount = config.almost->clearTargets;
        Register::dropDownAlmostCount = config.almost->dropDownTargets;
        Register::scoreLeftAlmostPercent = config.almost->scorePercent;
    }
}

// The reference returned here outlives the local pointer only through the share that is handed to
// Managers.
template <class Manager>
Manager& addManager(const char* type) {
    const auto added = std::make_shared<Manager>();
    Managers::instance().SetManager(type, added);
    return *added;
}

// For managers that are components: each gets a scene object of its own, and Managers receives the
// component instead of a shared pointer.
template <class Manager>
Manager& addComponentManager(const char* type, const char* objectName) {
    auto& added = SceneObject::create(objectName).add<Manager>();
    Managers::instance().SetManager(type, added);
    return added;
}

/// Hands the reply's `key` to `read`. The game can go on without any of these, so a fault is only logged.
void take(const Json& reply, const char* key, const std::function<void(const Json&)>& read) {
    Utils::TryRead(key, [&] { read(member(reply, key)); });
}

void addPlayerManagers(const Json& reply) {
    auto& user = addManager<UserDataManager>(ManagerType::USER_DATA_MANAGER);
    // Throws when the player's data is absent. isUsable lets such a reply pass and isComplete does
    // not, which is why apply needs a complete one.
    user.InitUserData(reply.at(DataType::USER_DATA));
    addManager<LevelManager>(ManagerType::LEVEL_MANAGER);

    auto& episodes = addComponentManager<EpisodesManager>(ManagerType::EPISODES_MANAGER, "EpisodesManager");
    take(reply, DataType::EPISODES_DATA, [&](const Json& data) { episodes.UpdateMapEpisode(data); });
    auto& tutorials = addManager<TutorialManager>(ManagerType::TUTORIAL_MANAGER);
    take(reply, DataType::TUTORIALS_DATA, [&](const Json& data) { tutorials.init(data); });

    auto& progress = addManager<GameProgressManager>(ManagerType::GAME_PROGRESS_MANAGER);
    take(reply, DataType::PROGRESS_DATA, [&](const Json& data) {
        // The list of levels is read within the same guarded step, so a fault in it skips
        // progress.init as well.
        progress.init(LevelDataShort::makeFromList(reply.at(DataType::LEVELS_DATA_SHORT)), data);
    });
    // Has to stay below the step above, so that the level settings, the player's selection and the
    // stored value all start from the level that progress.init leaves.
    LevelConfig::userStartLevel = user.selectedLevel = progress.userLevel;
    settingsStore().setInt(UIManager::INIT_USER_LEVEL_KEY, progress.userLevel);

    addComponentManager<UIManager>(ManagerType::UI_MANAGER, "UIManager");
    auto& boosters = addManager<BoostersManager>(ManagerType::BOOSTERS_MANAGER);
    take(reply, DataType::BOOSTERS_DATA, [&](const Json& data) { boosters.addBoosterPackage(data); });

    addComponentManager<HiddenQuestManager>(ManagerType::HIDDEN_QUEST_MANAGER, "HiddenQuestManager");
    auto& quests = addManager<QuestsManager>(ManagerType::QUESTS_MANAGER);
    // Null data leaves the manager registered but without quests, and does not count as a fault.
    // The player's level is needed too, so the progress has to be set up earlier.
    take(reply, DataType::QUESTS_DATA, [&](const Json& data) {
        if (!data.is_null())
            quests.initQests(data, progress.userLevel);
    });
}

// Runs after addPlayerManagers, because the opening balance comes from the UserDataManager
// registered there.
void initPurchasablePackageManager(const Json& reply) {
    CurrencyManager& currency = CurrencyManager::instance();
    currency.init(manager<UserDataManager>().balance(), CurrencySettings{0, 1, 1, "rub"});
    auto& packs = addManager<PurchasablePackageManager>(ManagerType::PURCHASABLE_PACKAGE_MANAGER);
    take(reply, DataType::PURCHASES_DATA, [&](const Json& data) { packs.loadPurchasablePackages(data); });
    // The gold packs are picked from the packages loaded just above. This call is made even when
    // that loading failed.
    currency.setGoldPackages(packs.getPurchasablesPackageByTypes(
        {PackageTypes::GOLD_PACK, PackageTypes::POPULAR_GOLD_PACK, PackageTypes::VALUABLE_GOLD_PACK}));
}

// Without the script resource the manager is still registered, and is given an empty text.
void initComicsManager() {
    addManager<ComicsManager>(ManagerType::COMICS_MANAGER)
        .initComicsProperties(Resources::text(ComicsManager::SCRIPT).value_or(""));
}

void addPromotionManagers(const Json& reply) {
    // Stays at -1 when reading the number fails. It is read first because both the offers and the
    // ads are given it.
    int session = -1;
    take(reply, "sessionNumber", [&](const Json& data) { session = Utils::Int(data); });

    auto& offers = addManager<OfferManager>(ManagerType::OFFER_MANAGER);
    take(reply, "offers", [&](const Json& data) { offers.init(data, session); });
    auto& ads = addManager<AdManager>(ManagerType::AD_MANAGER);
    take(reply, "videoAds",
         [&](const Json& data) { ads.Init(data, session, gameSetting("adAppId"), gameSetting("adZoneId")); });
    auto& posting = addManager<PostingManager>(ManagerType::POSTING_MANAGER);
    take(reply, "postingData", [&](const Json& data) {
        if (!data.is_null())
            posting.UpdatePostingData(data);
    });
}

} // namespace

// Runs readers that apply will use later and drops what they return. A fault thrown by one of them
// ends the check and makes the answer false.
bool isUsable(const Json& reply) {
    return Utils::TryRead("the initial data", [&reply] {
        readConfig(member(reply, DataType::CONFIG_DATA));

        const Json& levels = member(reply, DataType::LEVELS_DATA_SHORT);
        require(levels.is_array() && !levels.empty(), "no list of levels");
        LevelDataShort::makeFromList(levels);

        // findMember tells an absent key, which is allowed here, from one that is present but
        // malformed.
        if (const Json* boosters = findMember(reply, DataType::BOOSTERS_DATA))
            require(boosters->is_array(), "the boosters are not a list");
        // Read into a temporary manager, so that the registered one keeps its data.
        if (const Json* user = findMember(reply, DataType::USER_DATA))
            UserDataManager().InitUserData(*user);
    });
}

// A reply that leaves out the player or the boosters can pass isUsable but fails here.
bool isComplete(const Json& reply) {
    return isUsable(reply) && reply.contains(DataType::USER_DATA) && reply.contains(DataType::BOOSTERS_DATA);
}

StartScreenOptions apply(const Json& reply) {
    // Read before anything is changed, so that a malformed configuration throws while the earlier
    // settings and managers are still in place.
    const Config config = readConfig(reply.at(DataType::CONFIG_DATA));
    InitLevelConfig(config);
    FacebookManager::TakeAppUrl(reply);

    addPlayerManagers(reply);
    initPurchasablePackageManager(reply);
    initComicsManager();
    addPromotionManagers(reply);
    return config.startScreen;
}

} // namespace InitialData
