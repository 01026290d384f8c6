/*
 * Drives the whole game as a player would, from save files to the end of a level. seed() writes
 * the files, launch() starts the application on the same machine, and later steps lead through the
 * start screen and the map into a level. The steps rely on the state that the one before leaves,
 * and move on by polling a condition through waitUntil(). When a wait runs out it throws, naming
 * what was awaited, the scene and the top menu, so code after a wait can count on its condition
 * having held.
 */
#include "dev/GameDriver.h"

#include "board/PlayField.h"
#include "builtin/ServerContent.h"
#include "dev/autoplay/Player.h"
#include "level/LevelConfig.h"
#include "level/LevelState.h"
#include "level/progress/LevelProgressManager.h"
#include "level/tutorial/TutorialManager.h"
#include "level/tutorial/TutorialTypes.h"
#include "meta/map/MapManager.h"
#include "net/offline/DataType.h"
#include "pieces/tokens/BasicToken.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Text.h"
#include "services/util/SettingKeys.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/StandartMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/navigation/UIManager.h"
#include "shell/startup/IntroScene.h"
#include "shell/startup/StartScreen.h"

namespace {

constexpr const char* GUEST_BUTTON = "PlayButtonsSet2/GuestButton";
constexpr const char* MEMBER_BUTTON = "PlayButtonsSet1/PlayButton";

Json progressOf(const SavedPlayer& player) {
    Json progress = Json::object();
    for (int lid = 0; lid <= player.level; ++lid) {
        // The level the player has reached gets no stars. Those before it get player.stars if that
        // is positive, or else a fixed pattern: 3, 1, 2, 2, 3 for levels 0 to 4, then the same
        // again.
        const int stars = lid == player.level ? 0 : player.stars > 0 ? player.stars : 3 - lid * 2 % 5 % 3;
        // The score is exactly the threshold for those stars: 2 stars take scoreNeeded[1]. Zero
        // stars must not reach the lookup, where the index would be -1.
        const int score = stars == 0 ? 0 : ServerContent::levels().at(lid).at("scoreNeeded").at(stars - 1).get<int>();
        progress[std::to_string(lid)] = {{"score", score}, {"stars", stars}, {"unlocked", true}};
    }
    return progress;
}

Json userDataOf(const SavedPlayer& player) {
    constexpr int FULL_LIVES = 5;
    constexpr int NEXT_LIFE_MS = 20 * 60 * 1000;
    Json user = ServerContent::initial(DataType::USER_DATA);
    user.update({{"balance", player.gold}, {"life", player.lives}, {"isNew", false}});
    // The countdown is written only when a life is missing, as 20 minutes or 1200000 ms.
    if (player.lives < FULL_LIVES)
        user["lifeTimeout"] = NEXT_LIFE_MS;
    return user;
}

Json completedTutorials() {
    Json tutorials = Json::array();
    for (int id = 0; id <= TutorialTypes::CLEAR_BLOCKER; ++id)
        tutorials.push_back({{"id", id}, {"completed", true}});
    return tutorials;
}

bool isCovered() {
    const auto* menus = findManager<MenuManager>();
    // No menu manager counts as covered, so a wait for a scene goes on until the menus exist.
    return !menus || menus->SceneLoadingMenu->object().activeSelf();
}

SceneObject& menuObject(std::string_view menuId) {
    const auto* menu = dynamic_cast<StandartMenu*>(manager<MenuManager>().GetMenu(menuId));
    if (!menu)
        throw std::runtime_error(fmt::format("the menu \"{}\" has no window", menuId));
    return menu->object();
}

/// The move that a tutorial is waiting for: only its two pieces take a touch.
std::optional<Autoplay::Swap> tutorialSwap() {
    if (!manager<TutorialManager>().tutorialIsShow())
        return std::nullopt;
    std::vector<Point> cells;
    for (int y = 0; y < LevelConfig::PLAY_FIELD_HEIGHT; ++y) {
        for (int x = 0; x < LevelConfig::PLAY_FIELD_WIDTH; ++x)
            if (const BasicToken* token = GameDriver::level().playField->GetToken(x, y); token && token->touchEnabled)
                cells.push_back({x, y});
    }
    // Any count other than two means there is no forced move, and playMove() then leaves the
    // choice to the autoplayer.
    return cells.size() == 2 ? std::optional(Autoplay::Swap{cells[0], cells[1]}) : std::nullopt;
}

} // namespace

void GameDriver::seed(const SavedPlayer& player) {
    const auto save = [this](const std::string& kind, const Json& data) {
        machine.files.contents[kind + ".json"] = toJsonText(data);
    };
    Json settings = {{SettingKeys::FIRST_MATCH, 1}};
    Json episodes = ServerContent::initial(DataType::EPISODES_DATA);
    for (Json& episode : episodes) {
        const int id = episode.at("id");
        // An episode is open once the player has reached its first level, but its final comics
        // count as shown only when its last level lies behind the player.
        const bool open = episode.at("startLevelIndex") <= player.level;
        episode.update({{"unlocked", open}, {"justOpened", false}});
        if (open)
            settings[fmt::format("IntroComicsForEpisode{}Showed", id)] = 1;
        if (episode.at("finishLevelIndex") < player.level)
            settings[fmt::format("FinalComicsForEpisode{}Showed", id)] = 1;
    }
    Json boosters = ServerContent::initial(DataType::BOOSTERS_DATA);
    // With player.level 4, a booster whose availableInLevel is 5 gets player.boosters, and one
    // with 6 gets none.
    for (Json& booster : boosters)
        booster["count"] = booster.at("restrictions").at("availableInLevel") <= player.level + 1 ? player.boosters : 0;
    // This assignment drops every earlier file, so it must come before the calls to save() and
    // after the loop that fills the settings.
    machine.files.contents = {{SettingsStore::FILE_NAME, toJsonText(settings)}};
    save(DataType::EPISODES_DATA, episodes);
    save(DataType::BOOSTERS_DATA, boosters);
    save(DataType::PROGRESS_DATA, progressOf(player));
    save(DataType::USER_DATA, userDataOf(player));
    if (player.tutorialsDone)
        save(DataType::TUTORIALS_DATA, completedTutorials());
}

// The address is handed to the application in launch(), so this has to be called before it.
void GameDriver::useServer(InProcessHttp::Handler server) {
    options.server = "http://game-server.invalid/";
    machine.http.handler = std::move(server);
}

void GameDriver::launch() {
    quit();
    application_.emplace(machine.outside(), options);
    robot.step(2);
}

void GameDriver::waitForStartScreen() {
    const StartScreen* screen = nullptr;
    waitUntil("the start screen", [&screen] {
        const SceneObject* object = SceneObject::find("StartScreen");
        screen = object ? object->get<StartScreen>() : nullptr;
        return screen != nullptr;
    });
    // The wait above throws on a timeout, so screen is set here. A tap in the corner is sent only
    // while the intro plays.
    if (screen->intro->playing())
        robot.tap(Vec2(1, 1));
    waitUntil("the play buttons",
              [] { return Robot::findTappable(GUEST_BUTTON) || Robot::findTappable(MEMBER_BUTTON); });
}

void GameDriver::passStartScreen() {
    waitForStartScreen();
    tap(Robot::findTappable(GUEST_BUTTON) ? GUEST_BUTTON : MEMBER_BUTTON);
    waitUntil("the scene after the start screen",
              [] { return GameSceneManager::ActiveScene() != GameScene::Preloader && !isCovered(); });
}

void GameDriver::settleOnMap() {
    waitForScene(GameScene::Map);
    // Each pass clears one obstacle, a menu or the quest bubble, since closing one may bring up
    // another. The loop ends when a pass finds neither.
    while (true) {
        waitUntil("the map to take taps", [this] {
            // An open menu must have come to rest before it is dismissed. With no menu, the quest
            // bubble also ends the wait, because the map stays blocked for as long as it is there.
            return topMenu().empty() ? !isMapBlocked() || SceneObject::find("QuestBubble") : isAtRest(topMenu());
        });
        if (!topMenu().empty()) {
            dismissTopMenu();
        } else if (SceneObject::find("QuestBubble")) {
            // The quest tutorial holds the map until the panel has been opened and closed.
            for (int taps = 0; taps < 2; ++taps) {
                robot.wait(1);
                tap("QuestButton");
            }
            robot.wait(1);
        } else {
            return;
        }
    }
}

void GameDriver::dismissTopMenu() {
    const std::string menuId = topMenu();
    // The prefix limits the search to buttons of this menu's own window.
    const std::string window = menuObject(menuId).name + "/";
    // The taps are part of the condition, so they are repeated until the top menu changes.
    // Checking topMenu() before each one keeps a second button from being tapped once the first
    // has closed the menu.
    waitUntil("the menu to close", [&] {
        for (const char* button : {"CloseButton", "SkipButton", "NoButton", "OkButton"})
            if (const SceneObject* found = Robot::findTappable(window + button); found && topMenu() == menuId)
                robot.tap(*found);
        return topMenu() != menuId;
    });
}

void GameDriver::launchToMap(const SavedPlayer& player) {
    // The old run must end before its files are replaced; the quit() inside launch() would come
    // too late for that.
    quit();
    seed(player);
    launch();
    passStartScreen();
    settleOnMap();
}

void GameDriver::startLevel(int levelId) {
    // The menu takes a number one higher than levelId: level 0 is asked for as 1.
    manager<UIManager>().ShowLevelStartMenu(levelId + 1);
    waitForMenu(MenuType::START_GAME_MENU);
    tap("StartGameMenu/PlayButton");
    waitForMenu(MenuType::GOAL_MENU);
    robot.tap(Vec2(1, 1));
    waitForNoMenu();
}

void GameDriver::waitForBoard() {
    constexpr float LONGEST_TURN = 120;
    // A tutorial's forced move or the end of the level also ends the wait, so callers have to
    // check hasEnded() before they move.
    waitUntil(
        "the board",
        [] { return level().playField->awaitsMove() || tutorialSwap() || level().progressManager->hasEnded(); },
        LONGEST_TURN);
}

void GameDriver::playMove() {
    waitForBoard();
    if (level().progressManager->hasEnded())
        return;
    // The tutorial's swap goes first, because other pieces would not take the drag.
    const auto swap =
        tutorialSwap() ? tutorialSwap() : Autoplay::Player(Autoplay::Policy::Greedy, options.seed).chooseSwap(level());
    if (!swap)
        fail("a possible move");
    const auto onScreen = [this](Point cell) {
        const BasicToken* token = level().playField->GetToken(cell.x, cell.y);
        if (!token)
            fail(fmt::format("a piece at ({}, {}) to move", cell.x, cell.y));
        return token->object().screenPosition();
    };
    robot.drag(onScreen(swap->from), onScreen(swap->to));
    waitForBoard();
}

void GameDriver::winLevel() {
    waitForBoard();
    robot.hitKey(Key::W);
    waitForMenu(MenuType::LEVEL_WIN_MENU);
    robot.tap(Vec2(1, 1));
    waitUntil("the win menu to close", [this] { return topMenu() != MenuType::LEVEL_WIN_MENU; });
    // On a score level the key only adds score.
    runOutTheLevel();
    waitForMenu(MenuType::LEVEL_COMPLETED_MENU);
}

void GameDriver::loseLevel() {
    runOutTheLevel();
    waitUntil("a lose menu", [this] { return isAtRest(MenuType::LEVEL_LOSE_MENU) || isAtRest(MenuType::LOOSE_MENU); });
}

// Ends the level by using up its time or moves, and returns at once if it is already over.
// winLevel() relies on that when the key alone has won.
void GameDriver::runOutTheLevel() {
    LevelProgressManager& progress = *level().progressManager;
    waitForBoard();
    if (progress.hasEnded())
        return;
    if (progress.timerMode) {
        progress.currentTime = 1;
    } else {
        // One move is left over, so that the level ends through a real turn: with 30 moves left,
        // 29 are added to currentTurn and playMove() makes the last.
        progress.currentTurn += progress.movesLeft() - 1;
        playMove();
    }
    waitUntil("the level to end", [&progress] { return progress.hasEnded(); });
}

// Tries once and throws if nothing there takes the tap, so wait for the target first.
void GameDriver::tap(std::string_view path) {
    if (!robot.tap(path))
        fail(fmt::format("\"{}\" to take a tap", path));
}

void GameDriver::waitUntil(std::string_view what, const std::function<bool()>& condition, float limit) {
    if (!robot.waitUntil(condition, limit))
        fail(what);
}

void GameDriver::fail(std::string_view awaited) const {
    throw std::runtime_error(fmt::format("waited in vain for {}: the scene is \"{}\" and the menu \"{}\"", awaited,
                                         Scenes::activeName(), topMenu()));
}

void GameDriver::waitForScene(GameScene scene) {
    waitUntil("another scene", [scene] { return GameSceneManager::ActiveScene() == scene && !isCovered(); });
}

void GameDriver::waitForMenu(std::string_view menuId, float limit) {
    waitUntil(
        menuId, [this, menuId] { return isAtRest(menuId); }, limit);
}

void GameDriver::waitForNoMenu() {
    waitUntil("the menus to close", [this] { return topMenu().empty(); });
}

bool GameDriver::isAtRest(std::string_view menuId) const {
    // The order matters: menuObject() throws for a menu without a window, so it is asked only once
    // menuId is on top.
    return topMenu() == menuId && menuObject(menuId).activeSelf() && !isTweening(menuObject(menuId));
}

// Empty both when no menu is open and when there is no menu manager yet.
std::string GameDriver::topMenu() const {
    const auto* menus = findManager<MenuManager>();
    return std::string(menus ? menus->topMenuId() : "");
}

bool GameDriver::isMapBlocked() {
    return !MapManager::find() || MapManager::find()->isBlocked();
}

LevelState& GameDriver::level() {
    const SceneObject* object = SceneObject::find("LevelState");
    if (!object)
        throw std::runtime_error("no level is running");
    return *object->get<LevelState>();
}

// Gives the first label inside an object that can be tapped. An empty result may mean an empty
// label, no label or no such object.
std::string GameDriver::text(std::string_view path) {
    const SceneObject* object = Robot::findTappable(path);
    const Text* label = object ? object->getInChildren<Text>() : nullptr;
    return label ? label->text : "";
}
