/*
 * Drives the game through scripted runs and takes a picture at each view worth showing. A tour
 * gets a Shoot, sets up a server or a seeded player, launches, and then moves on by taps, keys and
 * direct calls to the game's managers, waiting for each view before its picture. Seeds and servers
 * have to be set before the launch that should use them, and managers are called only after a
 * launch. The tours share no variables here, only the helpers at the top, and the table at the end
 * is the one way to reach them from outside.
 */
#include "builtin/BuiltInServer.h"
#include "builtin/ServerContent.h"
#include "dev/shots/Shoot.h"
#include "level/boosters/AvailableBoosterMenu.h"
#include "level/boosters/BoostersManager.h"
#include "level/data/LevelTypes.h"
#include "level/progress/LevelMenuParams.h"
#include "level/tutorial/TutorialManager.h"
#include "meta/comics/ComicsMenu.h"
#include "meta/comics/ComicsTypes.h"
#include "meta/quests/HiddenQuestManager.h"
#include "net/ErrorManager.h"
#include "net/Register.h"
#include "net/RequestURLS.h"
#include "net/SyncManager.h"
#include "services/economy/PurchasablePackageManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/navigation/UIManager.h"

namespace Shots {

namespace {

// Levels are counted from 0 in seeds, so the first episode is 0 to 14 and the second starts at 15.
constexpr int LEVELS_PER_EPISODE = 15;

/// The first level of that type from `from` on.
int findLevel(int type, int from = 0) {
    // The result is an index into this list and so counts from 0. Where a number that counts from
    // 1 is wanted, the caller adds one.
    const Json& levels = ServerContent::levels();
    for (int lid = from; lid < std::ssize(levels); ++lid)
        if (levels[lid].at("type") == type)
            return lid;
    // Throwing ends the tour here, so no caller can launch with an index that is not a level. It
    // also happens when the type exists, but only before `from`.
    throw std::runtime_error("the campaign has no level of type " + std::to_string(type));
}

// A plain function, so that it can be handed to waitUntil as the condition. It looks the manager
// up at each call and keeps no reference from one launch to the next.
bool tutorialShows() {
    return manager<TutorialManager>().tutorialIsShow();
}

// `window` is the name of the scene object, which can differ from the menu's id. This fits only
// windows with nothing behind them: where closing one opens another, the wait for no menu would be
// wrong, and the tours tap the button themselves.
void closeMenu(GameDriver& game, const std::string& window) {
    game.tap(window + "/CloseButton");
    game.waitForNoMenu();
}

void firstLaunch(Shoot& shoot) {
    GameDriver& game = shoot.game;
    game.useServer(BuiltInServer());
    game.launch();
    game.robot.step(5);
    // Holding the network back keeps the game on its intro while the picture settles. It has to be
    // let go before the wait below, as the start screen comes after the loading.
    game.machine.http.stalled = true;
    shoot.take("Preloader-intro", 1);
    game.machine.http.stalled = false;
    game.waitForStartScreen();
    shoot.take("Preloader", 2.5f);

    game.passStartScreen();
    game.waitUntil("the tutorial", tutorialShows);
    shoot.take("Game-tutorial", 1.2f);
}

// Launches twice: the first run signs in, and the second, which is not seeded again, shows the
// start screen of a player who has already done so.
void signIn(Shoot& shoot) {
    GameDriver& game = shoot.game;
    game.useServer(BuiltInServer());
    game.seed({.level = 4});
    game.launch();
    game.waitForStartScreen();
    game.robot.wait(2);
    for (int taps = 0; taps < 15; ++taps)
        game.tap("Logo");
    shoot.take("Preloader-tester");
    game.tap("PlayButtonsSet2/PlayButton");
    shoot.take("Preloader-signIn");
    game.tap("SignInConfirm");
    // The network is stalled only once the login is on its way, so that its answer is what the
    // game waits for and the overlay for a slow reply comes up.
    game.waitUntil("the login to be sent", [] { return SyncManager::updateAfterSync; });
    game.machine.http.stalled = true;
    game.waitUntil("the waiting overlay", [] { return SceneObject::find("LongResponseAlert") != nullptr; });
    shoot.take(MenuType::LONG_RESPONSE_ALERT);
    // Without this the login would stay unanswered and the map would not be reached.
    game.machine.http.stalled = false;
    game.waitForScene(GameScene::Map);

    game.launch();
    game.waitForStartScreen();
    shoot.take("Preloader-signedIn", 2.5f);
    game.robot.hitKey(Key::E);
    shoot.takeMenu(MenuType::ALERT_MENU);
}

/// The built-in server, for a player who has come back for the first time, when the welcome offer shows.
HttpResponse firstReturn(const HttpRequest& request) {
    // Every request goes to the built-in server first. Only the reply to the client's init is then
    // changed, and only in its session number; the rest pass through as they are.
    HttpResponse response = BuiltInServer()(request);
    if (request.url.find(RequestURLS::CLIENT_INIT) != std::string::npos) {
        Json reply = Json::parse(response.body);
        reply["sessionNumber"] = 2;
        response.body = reply.dump();
    }
    return response;
}

void mapAndShops(Shoot& shoot) {
    GameDriver& game = shoot.game;
    game.useServer(firstReturn);
    // With no boosters in stock, the tap on one in the start menu further down opens the pack that
    // sells it instead of choosing it.
    game.seed({.level = 9, .gold = 240, .lives = 3, .boosters = 0});
    game.launch();
    game.passStartScreen();
    shoot.takeMenu(MenuType::OFFER_MENU, {}, 1.2f);
    game.settleOnMap();
    shoot.take("Map", 1);

    game.tap("GoldStoreButton");
    shoot.takeMenu(MenuType::GOLD_STORE);
    // Buying plays the one sound that no other tour does.
    game.tap("GoldStoreMenu/BuyButton");
    game.waitForNoMenu();
    game.tap("AddLivesButton");
    shoot.takeMenu(MenuType::ADD_LIVES_MENU);
    closeMenu(game, "AddLivesMenu");
    game.tap("RewardVideoBtn");
    shoot.takeMenu(MenuType::REWARDED_ADD_MENU);
    closeMenu(game, "RewardedAdMenu");

    // This call counts levels from 1, while the seed and startLevel count from 0: 10 here is the
    // level seeded as 9.
    manager<UIManager>().ShowLevelStartMenu(10);
    game.tap("StartGameMenu/Booster_STRIPE_WRAPPED");
    shoot.takeMenu(MenuType::PURCHASABLE_PACK_MENU);
    game.settleOnMap();

    game.tap("QuestButton");
    shoot.take("Map-quests", 1.5f);
}

void questAndAdvert(Shoot& shoot) {
    GameDriver& game = shoot.game;
    game.launchToMap({.level = 1});
    game.tap("RewardVideoBtn");
    game.tap("WatchButton");
    shoot.take("Map-advert", 2);
    // The card's absence is the sign, so the picture above must be taken while the advert still
    // plays.
    game.waitUntil("the advert's end", [] { return !SceneObject::find("AdvertCard"); });
    shoot.takeMenu(MenuType::REWARDED_ADD_MENU, "reward", 0.8f);
    // It closes by itself once the gold has landed.
    game.waitForNoMenu();

    game.startLevel(1);
    game.winLevel();
    game.tap("LevelCompletedMenu/NextButton");
    game.waitUntil("the quest tutorial", [] { return SceneObject::find("QuestBubble") != nullptr; });
    shoot.take("Map-questTutorial", 1);
    game.settleOnMap();
    game.tap("Hidden_teapot");
    shoot.take("Map-questObject", 1);

    // The return type has to be written out: a deduced one would drop the reference, and
    // onCompleteMove would work on a copy instead of the manager's own object.
    const auto task = [](const std::string& type) -> Match3Core::Map::Quest::HiddenQuestObject& {
        auto* object = manager<HiddenQuestManager>().getTaskByType(type);
        if (!object)
            throw std::runtime_error("no quest asks for the " + type);
        return *object;
    };
    game.robot.wait(1.5f);
    // Completes the tasks by direct calls, without finding the objects on the map. No time passes
    // between the two, so the picture's delay runs from both.
    task("spoon").onCompleteMove();
    task("apron").onCompleteMove();
    shoot.take("Map-questComplete", 1.65f);
}

void dialogs(Shoot& shoot) {
    GameDriver& game = shoot.game;
    // With no lives left, asking for the start menu brings up the window about lives in its place.
    game.launchToMap({.level = 25, .lives = 0});
    manager<UIManager>().ShowLevelStartMenu(26);
    shoot.takeMenu(MenuType::NO_LIVES_MENU);
    closeMenu(game, "NoLivesMenu");

    auto& menus = manager<MenuManager>();
    const auto booster = manager<BoostersManager>().getBoosterPackageById(BoostersManager::LADY_BUG);
    menus.AddMenu(MenuType::AVAILABLE_BOOSTER_MENU, ShowPriority::Low, AvailableBoosterMenuParams(booster));
    shoot.takeMenu(MenuType::AVAILABLE_BOOSTER_MENU);
    game.settleOnMap();

    ErrorManager::ShowError(ServerError(), unowned<>([] {}));
    shoot.takeMenu(MenuType::ERROR_MENU);
    closeMenu(game, "ErrorMenu");

    menus.AddMenu(MenuType::RATE_US_MENU, ShowPriority::High);
    shoot.takeMenu(MenuType::RATE_US_MENU);
    // The answer changes the window but not its id, so the next picture needs a suffix to get a
    // name of its own.
    game.tap("RateUsMenu/NoButton");
    shoot.takeMenu(MenuType::RATE_US_MENU, "feedback");
}

void wonLevel(Shoot& shoot) {
    GameDriver& game = shoot.game;
    const int lid = findLevel(LevelTypes::BREAK, 16);
    // The player is seeded ten levels beyond the one played, so this is a replay of a level
    // already passed.
    game.launchToMap({.level = lid + 10, .gold = 180, .stars = 2});
    manager<UIManager>().ShowLevelStartMenu(lid + 1);
    game.tap("StartGameMenu/Booster_FRUIT_BOMB");
    shoot.takeMenu(MenuType::START_GAME_MENU);
    game.tap("StartGameMenu/PlayButton");
    shoot.takeMenu(MenuType::GOAL_MENU);
    // The goal window is left to go away by itself; the board is pictured after that.
    game.waitForNoMenu();
    shoot.take("Game", 3);

    game.tap("SettingsButton");
    shoot.take("Game-settings", 1);
    game.tap("ExitButton");
    shoot.takeMenu(MenuType::QUIT_MENU);
    // Closing the question about quitting keeps the level running, which the win below needs.
    closeMenu(game, "QuitMenu");

    game.robot.hitKey(Key::W);
    shoot.takeMenu(MenuType::LEVEL_WIN_MENU, {}, 0.8f);
    // The same window again, later in its course: 0.8 and then 4.5 more seconds, so at least 5.3
    // after it opened.
    shoot.takeMenu(MenuType::LEVEL_WIN_MENU, "bonus", 4.5f);
    shoot.takeMenu(MenuType::LEVEL_COMPLETED_MENU, {}, 1.5f);
}

void lostLevel(Shoot& shoot) {
    GameDriver& game = shoot.game;
    const int lid = findLevel(LevelTypes::DROP_DOWN, 16);
    game.launchToMap({.level = lid});
    game.startLevel(lid);
    game.loseLevel();
    shoot.takeMenu(MenuType::LEVEL_LOSE_MENU);
    // Not closeMenu, because closing this window leads straight to the next one.
    game.tap("LevelLoseMenu/CloseButton");
    shoot.takeMenu(MenuType::LOOSE_MENU);

    // The variant with a bundle is not reached by play: its parameters are filled in by hand and
    // the menu is added directly.
    LevelLoseMenuParams bundle;
    bundle.levelObjectives = {{LevelObjectiveTypes::SCORE, 20000, 23400, true}, {LevelObjectiveTypes::ORDER}};
    bundle.endGamePackage = manager<PurchasablePackageManager>().getPurchasablePackageById("lives");
    bundle.endGamePackage->items = {{"FRUIT_BOMB", 1}, {"EXTRA_MOVES5", 1}, {"TOKEN_REMOVER", 1}};
    manager<MenuManager>().AddMenu(MenuType::LEVEL_LOSE_MENU, ShowPriority::High, bundle);
    shoot.takeMenu(MenuType::LEVEL_LOSE_MENU, "bundle");
}

/// The windows that ask for gold in a level, with the balance shown over them: the booster pack, the level's start
/// after a loss, and out of lives after the last one.
void goldInALevel(Shoot& shoot) {
    GameDriver& game = shoot.game;
    const int lid = findLevel(LevelTypes::DROP_DOWN, 16);
    // Two lives are just enough for this tour: the first loss leaves one, so trying again offers
    // the level's start, and the second leaves none, so it ends at the window about lives.
    game.launchToMap({.level = lid, .lives = 2, .boosters = 0});
    game.startLevel(lid);
    game.tap("Booster_" + std::string(BoostersManager::TOKEN_REMOVER));
    shoot.takeMenu(MenuType::PURCHASABLE_PACK_MENU, "level");
    game.tap("PurchasePackMenu/CloseButton");
    game.waitForNoMenu();

    // Loses the level and asks for another try. It stops at the tap without waiting, since the
    // window that follows differs between the two calls.
    const auto tryAgain = [&game] {
        game.loseLevel();
        game.tap("LevelLoseMenu/CloseButton");
        game.waitForMenu(MenuType::LOOSE_MENU);
        game.tap("LooseMenu/TryAgainButton");
    };
    tryAgain();
    shoot.takeMenu(MenuType::START_GAME_MENU, "level");
    game.tap("StartGameMenu/PlayButton");
    game.waitForMenu(MenuType::GOAL_MENU);
    // Dismisses the goal window by a tap in the corner. It must be gone before the level can be
    // lost again.
    game.robot.tap(Vec2(1, 1));
    game.waitForNoMenu();
    tryAgain();
    shoot.takeMenu(MenuType::NO_LIVES_MENU, "level");
}

void levelTypes(Shoot& shoot) {
    const std::pair<int, const char*> types[] = {{LevelTypes::SCORE_TIME, "time"},
                                                 {LevelTypes::SCORE_MOVES, "moves"},
                                                 {LevelTypes::DROP_DOWN, "ingredients"},
                                                 {LevelTypes::BREAK, "jelly"},
                                                 {LevelTypes::ORDER, "order"}};
    GameDriver& game = shoot.game;
    // The last level of the campaign, so that every level looked up below is already open to the
    // player.
    game.launchToMap({.level = Register::levelsCount - 1});
    for (const auto& [type, suffix] : types) {
        // Each type is searched for from its own starting point, which spreads the pictures over
        // the campaign: a type of value 2 starts at level 60. If none follows, findLevel throws,
        // even if there is an earlier one.
        manager<UIManager>().StartGame(findLevel(type, (type + 1) * 20));
        shoot.takeMenu(MenuType::GOAL_MENU, suffix);
        game.playMove();
        shoot.take(std::string("Game-") + suffix);
        // Leaves the level unfinished; the next round starts its level from the map again.
        GameSceneManager::LoadMap();
        game.settleOnMap();
    }
}

void episodeEnd(Shoot& shoot) {
    GameDriver& game = shoot.game;
    game.launchToMap({.level = LEVELS_PER_EPISODE - 1});
    game.startLevel(LEVELS_PER_EPISODE - 1);
    game.winLevel();
    game.tap("LevelCompletedMenu/NextButton");
    // From here each window opens the next when it is left: the comic, the completed episode, then
    // the opening of the new one. Their order is fixed by the game.
    shoot.takeMenu(MenuType::COMICS_MENU, {}, 2.5f);
    game.tap("ComicsMenu/SkipButton");
    shoot.takeMenu(MenuType::EPISODE_COMPLETE, {}, 1.2f);
    game.tap("EpisodeCompleteMenu/CloseButton");
    shoot.takeMenu(MenuType::OPEN_EPISODE_MENU, {}, 1.2f);
    game.settleOnMap();
    shoot.take("Map-gate");
}

void boosterTutorial(Shoot& shoot) {
    // Counted from 1, as the start menu counts; the seed takes one less.
    constexpr int SWEET_DUO_LEVEL = 9;
    shoot.game.launchToMap({.level = SWEET_DUO_LEVEL - 1, .tutorialsDone = false});
    manager<UIManager>().ShowLevelStartMenu(SWEET_DUO_LEVEL);
    shoot.game.waitUntil("the tutorial", tutorialShows);
    shoot.take("Map-tutorial", 1.2f);
    // Its second step points at Play.
    shoot.game.tap("StartGameMenu/Booster_STRIPE_WRAPPED");
    shoot.game.waitUntil("the step of Play", tutorialShows);
    shoot.take("Map-tutorialPlay", 1.2f);
}

/// The ingredients lesson, whose text speaks of pieces and marks away from its move.
void ingredientsTutorial(Shoot& shoot) {
    // Searches from the very start, unlike the other tours, because the lesson belongs to the
    // first level of its type.
    const int lid = findLevel(LevelTypes::DROP_DOWN);
    GameDriver& game = shoot.game;
    game.launchToMap({.level = lid, .tutorialsDone = false});
    game.startLevel(lid);
    game.waitUntil("the lesson", tutorialShows);
    shoot.take("Game-tutorialIngredients", 1.2f);
}

/// The lessons that light the goals in the HUD, and that of the colour bomb, which is made and then spent on the order.
void goalTutorials(Shoot& shoot) {
    constexpr int JELLY_LEVEL = 3;
    constexpr int ORDER_LEVEL = 6;
    constexpr int COLOUR_BOMB_LEVEL = 10;
    GameDriver& game = shoot.game;
    // Only the first entry names std::pair: it settles the element type, and the braces of the
    // second are converted to it.
    for (const auto& [level, name] :
         {std::pair(JELLY_LEVEL, "Game-tutorialJelly"), {ORDER_LEVEL, "Game-tutorialOrder"}}) {
        // Each lesson gets a launch of its own, with the tutorials not yet done. The constants
        // count from 1, so the jelly level 3 is seeded and started as 2.
        game.launchToMap({.level = level - 1, .tutorialsDone = false});
        game.startLevel(level - 1);
        game.waitUntil("the lesson", tutorialShows);
        shoot.take(name, 1.2f);
    }

    game.launchToMap({.level = COLOUR_BOMB_LEVEL - 1, .tutorialsDone = false});
    game.startLevel(COLOUR_BOMB_LEVEL - 1);
    game.waitUntil("the colour bomb's lesson", tutorialShows);
    shoot.take("Game-tutorialColourBomb", 1.2f);
    // The move that the lesson asks for makes the bomb, and the step about using it comes after.
    game.playMove();
    game.waitUntil("its use", tutorialShows);
    shoot.take("Game-tutorialColourBombUse", 1.2f);
}

/// A booster's tutorial in a level: the button step with its skip button, then the swap on the board's top row.
void levelTutorial(Shoot& shoot) {
    constexpr int LOLLIPOP_LEVEL = 7;
    GameDriver& game = shoot.game;
    game.launchToMap({.level = LOLLIPOP_LEVEL - 1, .tutorialsDone = false});
    game.startLevel(LOLLIPOP_LEVEL - 1);
    game.waitUntil("the booster's tutorial", tutorialShows);
    shoot.take("Game-tutorialBooster", 1.2f);
    game.tap("Booster_TOKEN_REMOVER");
    game.waitUntil("the booster's use", tutorialShows);
    shoot.take("Game-tutorialUse", 1.2f);
}

/// The episodes that bring in a character.
void story(Shoot& shoot) {
    shoot.game.launchToMap({.level = 1});
    for (const int episode : {0, 1, 2, 3, 7}) {
        // Added straight to the menu manager, so a player on level 1 can be shown the comics of
        // later episodes.
        manager<MenuManager>().AddMenu(MenuType::COMICS_MENU, ShowPriority::Low,
                                       ComicsMenuParams(episode, ComicsType::INTRO));
        shoot.takeMenu(MenuType::COMICS_MENU, "intro" + std::to_string(episode), 2.5f);
        shoot.game.tap("ComicsMenu/SkipButton");
        // Each round opens a menu of the same id, so the old one must be gone, or the next wait
        // could be met by it.
        shoot.game.waitForNoMenu();
    }
}

void mapSections(Shoot& shoot) {
    // Whole division: levels after the last full episode get no picture.
    for (int episode = 0; episode < Register::levelsCount / LEVELS_PER_EPISODE; ++episode) {
        // Stands the player in the middle of each episode: episode 2 gives 2 * 15 + 7 = 37.
        shoot.game.launchToMap({.level = episode * LEVELS_PER_EPISODE + 7});
        // Two episodes share a section's number: 0 and 1 give 1a and 1b, 2 and 3 give 2a and 2b.
        shoot.take("Map-section" + std::to_string(episode / 2 + 1) + (episode % 2 == 0 ? "a" : "b"));
    }
}

} // namespace

const std::vector<Tour>& tours() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid. A new tour has to be entered here to be run.
    static const std::vector<Tour> all = {
        {"first launch", firstLaunch},
        {"sign-in", signIn},
        {"map and shops", mapAndShops},
        {"dialogs", dialogs},
        {"won level", wonLevel},
        {"lost level", lostLevel},
        {"gold in a level", goldInALevel},
        {"level types", levelTypes},
        {"episode end", episodeEnd},
        {"map sections", mapSections},
        {"quest and advert", questAndAdvert},
        {"booster tutorial", boosterTutorial},
        {"ingredients tutorial", ingredientsTutorial},
        {"goal tutorials", goalTutorials},
        {"level tutorial", levelTutorial},
        {"story", story},
    };
    return all;
}

} // namespace Shots
