/*
 * Drives the real game as a patient player would: each public step taps something and then calls
 * `settle`, which closes windows and presses the entry buttons until the map or the board takes
 * input. The game's requests all come to `answer`, which builds a sound reply and lets `damage`
 * spoil it last. A game that doesn't settle in time, or an error dialog that returns too often,
 * ends in an exception. `launch` has to come before `shop` and `play`.
 */
#include "abuse/Ordeal.h"

#include "board/PlayField.h"
#include "builtin/BuiltInServer.h"
#include "builtin/ServerContent.h"
#include "level/LevelState.h"
#include "level/progress/GameResult.h"
#include "level/progress/LevelProgressManager.h"
#include "level/tutorial/TutorialManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "meta/quests/HiddenQuestObject.h"
#include "net/RequestURLS.h"
#include "net/offline/DataType.h"
#include "services/economy/IPurchasablePackageManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/StandartMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/navigation/UIManager.h"

namespace {

// Its length is cut from the front of each URL in `answer`, so it must match the address that the
// game uses.
const std::string SERVER = "http://game-server.invalid/";
constexpr int FRAMES_PER_LOOK = 10;
constexpr int FRAMES_PER_DRAWING = 45;
constexpr float PATIENCE_SECONDS = 150;
/// One for the damage, and one for what it has left in the files.
constexpr int MOST_ERROR_DIALOGS = 2;

bool tutorialShows() {
    const auto* tutorials = findManager<TutorialManager>();
    return tutorials && tutorials->tutorialIsShow();
}

} // namespace

Ordeal::Ordeal(int level, std::uint64_t seed) : level_(level) {
    game.options.seed = seed;
    // The game calls back into this object, so an `Ordeal` must stay where it was built and not be
    // copied or moved.
    game.useServer([this](const HttpRequest& request) { return answer(request); });
    // For level 0 nothing is stored beforehand, and the game finds a new player.
    if (level > 0) {
        game.seed({.level = level, .lives = 3});
    }
    game.robot.afterFrame = [] {
        if (Time::frameCount() % FRAMES_PER_DRAWING == 0) {
            Robot::drawNowhere();
        }
    };
}

HttpResponse Ordeal::answer(const HttpRequest& request) {
    if (offline) {
        return {.status = 0, .error = "no connection"};
    }
    // Leaves the bare path for comparison with `RequestURLS`: the query goes first, then the
    // server. Without a "?" `find` gives `npos`, and the whole URL is kept.
    const std::string path = request.url.substr(0, request.url.find('?')).substr(SERVER.size());
    HttpResponse response;
    if (path == RequestURLS::GET_LEVELS_DATA || path == RequestURLS::GET_LEVELS_VERSIONS) {
        // A description also serves as its entry in the list of versions.
        response.body = toJsonText(Json::array({ServerContent::levels().at(level_), ServerContent::levels().front()}));
    } else {
        response = BuiltInServer()(request);
    }
    if (serverKeepsPlayer && (path == RequestURLS::CLIENT_INIT || path == RequestURLS::SYNC_LOCAL_DATA)) {
        Json reply = Json::parse(response.body);
        // Replaces whole top-level entries and doesn't merge inside them. It comes before the
        // damage, so the player's own data can be hit too.
        reply.update(playerData());
        response.body = toJsonText(reply);
    }
    if (damage) {
        damage(path, response.body);
    }
    return response;
}

Json Ordeal::playerData() {
    Json kinds = Json::object();
    for (const std::string kind : DataType::UPLOADED) {
        const auto file = files().find(kind + ".json");
        // A kind without a file yet gets its initial content. A file that exists has to be
        // well-formed, or `parse` throws.
        kinds[kind] = file == files().end() ? ServerContent::initial(kind) : Json::parse(file->second);
    }
    return kinds;
}

void Ordeal::saveEverything() {
    // Any `damage` already set would spoil this launch as well, so set it after this call.
    game.launch();
    game.passStartScreen();
    game.quit();
}

void Ordeal::launch() {
    game.launch();
    game.robot.tap(Vec2(1, 1));
    settle();
}

bool Ordeal::isInLevel() {
    return SceneObject::find("LevelState") != nullptr;
}

void Ordeal::settle() {
    // An open menu or the loading screen rules out input. In a level an open tutorial counts as
    // ready too, although the board may not await a move.
    const auto takesInput = [this] {
        if (!game.topMenu().empty() || manager<MenuManager>().SceneLoadingMenu->object().activeSelf()) {
            return false;
        }
        return isInLevel() ? GameDriver::level().playField->awaitsMove() || tutorialShows()
                           : !GameDriver::isMapBlocked();
    };
    // Does at most one thing per look and then reports false, so that the next look, ten frames
    // later, sees what came of it. Menus go first, as they lie above the buttons.
    const auto goOn = [&] {
        game.robot.step(FRAMES_PER_LOOK);
        if (!game.topMenu().empty()) {
            leaveMenu();
            return false;
        }
        // The quest tutorial holds the map until the panel has been opened and closed.
        if (GameDriver::isMapBlocked() && Robot::findTappable("QuestButton")) {
            game.tap("QuestButton");
            return false;
        }
        const char* const entry = signsIn ? "PlayButtonsSet2/PlayButton" : "PlayButtonsSet2/GuestButton";
        for (const char* path : {"SignInConfirm", entry, "PlayButtonsSet1/PlayButton"}) {
            if (const SceneObject* button = Robot::findTappable(path)) {
                game.robot.tap(*button);
                return false;
            }
        }
        return takesInput();
    };
    // The condition itself steps ten frames at each look, so the limit is divided by ten: 150 / 10
    // = 15.
    game.waitUntil("the map or the board", goOn, PATIENCE_SECONDS / FRAMES_PER_LOOK);
}

void Ordeal::leaveMenu() {
    const std::string menuId = game.topMenu();
    const auto* menu = dynamic_cast<StandartMenu*>(manager<MenuManager>().GetMenu(menuId));
    if (!menu || menuId == MenuType::GOAL_MENU || menuId == MenuType::LEVEL_WIN_MENU) {
        game.robot.tap(Vec2(1, 1));
        return;
    }
    if (menuId == MenuType::LEVEL_COMPLETED_MENU) {
        tapIfThere(menu->object().name + "/NextButton");
        return;
    }
    if (const SceneObject* skip = tutorialShows() ? Robot::findTappable("SkipButton") : nullptr) {
        game.robot.tap(*skip);
        return;
    }
    // The first button found wins, so the order matters: "EndGameButton" before "RetryButton"
    // leaves a lost level and doesn't start it over. If none can be tapped, `settle` just looks
    // again.
    for (const char* name : {"CloseButton", "SkipButton", "NoButton", "OkButton", "EndGameButton", "RetryButton"}) {
        if (const SceneObject* button = Robot::findTappable(menu->object().name + "/" + name)) {
            if (menuId == MenuType::ERROR_MENU) {
                // Cleared before the tap, so that whatever the button sets off already gets sound
                // replies. Two dialogs are put up with; the third throws.
                damage = nullptr;
                offline = false;
                if (++errorDialogs > MOST_ERROR_DIALOGS) {
                    throw std::runtime_error("the error dialog keeps coming back");
                }
                game.robot.wait(1);
            }
            game.robot.tap(*button);
            return;
        }
    }
}

bool Ordeal::tapIfThere(std::string_view path) {
    game.robot.wait(0.7f);
    const SceneObject* button = Robot::findTappable(path);
    if (button) {
        game.robot.tap(*button);
    }
    return button;
}

void Ordeal::shop() {
    if (isInLevel()) {
        return;
    }
    for (const auto& [opener, button] : {std::pair{"GoldStoreButton", "GoldStoreMenu/BuyButton"},
                                         {"AddLivesButton", "AddLivesMenu/BuyButton"},
                                         {"offerButton", "OfferMenu/BuyButton"},
                                         {"RewardVideoBtn", "WatchButton"}}) {
        // The second button is looked for only if the first was there, as it belongs to the window
        // that the first opens.
        if (tapIfThere(opener) && tapIfThere(button)) {
            game.robot.wait(1);
            // Ends at once for the purchases, which show no advert. The second's wait before it
            // gives the card time to appear.
            game.waitUntil("the advert's end", [] { return !SceneObject::find("AdvertCard"); });
        }
        settle();
    }
    manager<IPurchasablePackageManager>().buyPurchasablePackage("tokenRemover1", {});
    settle();
    for (const char* type : {"teapot", "spoon", "apron"}) {
        if (auto* object = manager<HiddenQuestManager>().getTaskByType(type)) {
            object->onCompleteMove();
        }
    }
    game.robot.wait(2);
    settle();
}

void Ordeal::startLevel() {
    // `level_` is an index from 0 into the server's levels, whereas the menu is given the number
    // from 1: 20 becomes 21.
    manager<UIManager>().ShowLevelStartMenu(level_ + 1);
    tapIfThere("StartGameMenu/Booster_FRUIT_BOMB");
    if (tapIfThere("StartGameMenu/PlayButton")) {
        game.robot.wait(1);
    }
    settle();
}

void Ordeal::play(int moves, bool win) {
    if (!isInLevel()) {
        startLevel();
    }
    // Stops early when a move has already ended the level.
    for (; moves > 0 && isInLevel(); --moves) {
        game.playMove();
        settle();
    }
    if (isInLevel()) {
        game.robot.hitKey(win ? Key::W : Key::L);
        // The second attempt runs only if the first found no button, which gives the menu twice
        // 0.7 seconds to come up.
        if (!win && (tapIfThere("LevelLoseMenu/BuyButton") || tapIfThere("LevelLoseMenu/BuyButton"))) {
            game.robot.wait(2);
        }
        settle();
    }
    // A score level goes on after the key, and so does one that has been bought back.
    if (isInLevel()) {
        // Ends the level directly, so that `play` goes back to the map whatever the key has done.
        GameDriver::level().progressManager->GameOver(win ? GameResult::LEVEL_COMPLETE : GameResult::QUIT);
        settle();
    }
}
