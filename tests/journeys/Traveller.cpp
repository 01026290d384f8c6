/*
 * Plays through the screen as a patient player would, with taps, swipes and waits. At its centre
 * is a loop that tests a goal, answers the one thing most in the way, lets some frames pass and
 * looks again until the goal is met or patience ends. The methods that reach a place supply the
 * goal, and those that play a level or walk the map are built from them. What the player is after
 * matters in one place: `wantsToPlay` decides whether a start menu is played or closed.
 */
#include "journeys/Traveller.h"

#include "board/PlayField.h"
#include "dev/autoplay/Player.h"
#include "journeys/Belongings.h"
#include "level/LevelState.h"
#include "level/boosters/BoostersManager.h"
#include "level/progress/LevelProgressManager.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/TutorialManager.h"
#include "level/views/TutorialOverlay.h"
#include "meta/map/MapManager.h"
#include "meta/progress/GameProgressManager.h"
#include "meta/quests/HiddenQuestManager.h"
#include "net/Register.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scenes.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/StandartMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "support/Found.h"

namespace {

/// Longer than the longest cascade.
constexpr int PATIENCE_FRAMES = 180 * Time::framesPerSecond;
constexpr int FRAMES_PER_LOOK = 10;
/// No button lies there.
constexpr Vec2 EMPTY_SPOT{1, 300};

constexpr const char* GUEST_BUTTON = "PlayButtonsSet2/GuestButton";
constexpr const char* MEMBER_BUTTON = "PlayButtonsSet1/PlayButton";

bool isStepShown() {
    // Looked up in a way that allows for no such manager, as this is asked outside levels too.
    const auto* tutorials = findManager<TutorialManager>();
    return tutorials && tutorials->tutorialIsShow();
}

bool isQuestPanelOpen() {
    const SceneObject* shade = SceneObject::find("QuestShade");
    // Finding the shade is not enough: its image has to be enabled for the panel to count as open.
    return shade && found(shade->get<Image>()).isActiveAndEnabled();
}

bool hasLevelEnded() {
    // The scene is tested first, because outside a level there is no progress to ask.
    return Traveller::isInLevel() && GameDriver::level().progressManager->hasEnded();
}

} // namespace

// Whatever comes up

void Traveller::goOnUntil(std::string_view what, const std::function<bool()>& arrived) {
    // The goal is tested before anything is touched, so a window that is itself the goal is not
    // closed. The looks add up to the patience in frames, and the goal gets a last test after the
    // final step.
    for (int looks = PATIENCE_FRAMES / FRAMES_PER_LOOK; !arrived(); --looks) {
        if (looks == 0) {
            throw std::runtime_error(fmt::format("found no way to {}: the scene is \"{}\" and the menu \"{}\"", what,
                                                 Scenes::activeName(), game.topMenu()));
        }
        dealWithScreen();
        game.robot.step(FRAMES_PER_LOOK);
    }
}

void Traveller::dealWithScreen() {
    // The order of these branches is their priority, and one call answers one thing, since a tap
    // may change what is on the screen.
    if (tapIfThere("DialogNo") || tapIfThere("SignInCancel")) {
        return;
    }
    if (!game.topMenu().empty()) {
        dealWithMenu();
    } else if (GameSceneManager::ActiveScene() == GameScene::Preloader) {
        // Guests and members have different buttons; with neither to tap, a tap on the empty spot
        // moves the screen on.
        if (!tapIfThere(GUEST_BUTTON) && !tapIfThere(MEMBER_BUTTON)) {
            game.robot.tap(EMPTY_SPOT);
        }
    } else if (isStepShown()) {
        followTutorial();
    } else if (isInLevel()) {
        // A chosen booster waits for a target, and the board does not count as ready until another
        // tap puts it back.
        if (BoostersManager::boosterIsActive) {
            tapIfThere("Booster_" + BoostersManager::boosterActiveId);
        }
    } else if (SceneObject::find("QuestBubble")) {
        tapIfThere("QuestButton");
    } else if (isQuestPanelOpen()) {
        game.robot.tap(EMPTY_SPOT);
    }
}

void Traveller::dealWithMenu() {
    const std::string menuId = game.topMenu();
    // The buttons are found by the name of the window's object, which need not be the menu's id.
    const std::string window =
        dynamic_cast<StandartMenu&>(found(manager<MenuManager>().GetMenu(menuId))).object().name + "/";
    // A tutorial on the start menu comes first, before the choice to play or to close.
    if (menuId == MenuType::START_GAME_MENU && isStepShown()) {
        followTutorial();
    } else if (menuId == MenuType::START_GAME_MENU && wantsToPlay) {
        tapIfThere(window + "PlayButton");
    } else if (menuId == MenuType::LEVEL_COMPLETED_MENU) {
        // Its only way out.
        tapIfThere(window + "NextButton");
    } else {
        // The order is a preference: a window with both Retry and Close is retried. A start menu
        // that is not to be played ends up here and is closed.
        for (const char* button : {"RetryButton", "CloseButton", "EndGameButton", "NoButton", "OkButton"}) {
            if (tapIfThere(window + button)) {
                return;
            }
        }
        // The story and the banners go on at a tap anywhere.
        game.robot.tap(EMPTY_SPOT);
    }
}

void Traveller::followTutorial() {
    const GPTutorialView& view = *manager<MenuManager>().gpTutorialView;
    const std::vector<Point>& cells = view.swapedPair();
    // Two cells ask for a swap and one for a tap; with none, the tap goes to the middle of the
    // overlay's first hole.
    if (cells.size() == 2) {
        game.robot.drag(screenPointOf(cells[0]), screenPointOf(cells[1]));
    } else {
        game.robot.tap(cells.empty() ? view.overlay->mask->holes.at(0).center() : screenPointOf(cells[0]));
    }
}

bool Traveller::tapIfThere(const std::string& path) {
    // A button that is there but covered counts as missing and is left alone.
    const SceneObject* object = Robot::findTappable(path);
    if (object) {
        game.robot.tap(*object);
    }
    return object;
}

void Traveller::reachMenu(std::string_view menuId) {
    goOnUntil(menuId, [&] { return game.topMenu() == menuId; });
    game.waitForMenu(menuId);
}

void Traveller::settle() {
    const auto isAtEase = [this] { return isOnMap() || isOnBoard(); };
    // Something may be under way yet, such as a request or the end of a countdown.
    do {
        goOnUntil("the map or a board", isAtEase);
        // A moment of calm may be the gap before the next window, so the place must still hold
        // after the wait.
        game.robot.wait(1.5f);
    } while (!isAtEase());
}

void Traveller::takeNextStep() {
    if (isInLevel()) {
        playMove();
        return;
    }
    const Belongings has = Belongings::now();
    // The highest level won plus one, capped at the last level, which is then played again. With
    // levels 0 to 14 won, next is 15; while the open episode finishes at 14, the way leads to its
    // gate.
    const int next = std::min(has.stars.empty() ? 0 : has.stars.rbegin()->first + 1, Register::levelsCount - 1);
    if (next > found(manager<EpisodesManager>().GetEpisodeById(has.episode)).finishLevelIndex) {
        knockAtGate(has.episode);
    } else {
        pickLevel(next);
    }
}

// The map

void Traveller::reachMap() {
    goOnUntil("the map", [this] { return isOnMap(); });
}

void Traveller::scrollTo(const SceneObject& object) {
    constexpr float LONGEST_DRAG = 500;
    // Between these heights no panel or button covers the map.
    constexpr float LOWEST = 160;
    constexpr float HIGHEST = 720;
    const Vec2 middle = Screen::size() / 2.f;
    for (int drags = 0; drags < 100; ++drags) {
        // The distance from the camera's centre in pixels, taken one unit above the object's own
        // position.
        const float above =
            (object.position().y + 1 - Camera::main().object().position().y) * CameraParallaxScroll::PIXELS_PER_UNIT;
        // Both tests must hold: the object is within one drag of the centre and clear of the
        // panels.
        if (const float y = object.screenPosition().y; std::abs(above) < LONGEST_DRAG && y > LOWEST && y < HIGHEST) {
            return;
        }
        // The finger rests before it lifts, so that the map does not coast.
        const Vec2 end = middle - Vec2(0, std::clamp(above, -LONGEST_DRAG, LONGEST_DRAG));
        // The finger moves against the offset, at most 500 at a time. If the map follows it
        // exactly, an offset of 1300 shrinks to 800 and then to 300.
        game.robot.press(middle);
        game.robot.press(end);
        game.robot.step(6);
        game.robot.release(end);
    }
    throw std::runtime_error("the map does not scroll to " + object.name);
}

void Traveller::pickLevel(int levelId) {
    const SceneObject& button = found(found(MapManager::find()).GetLevelButtonTransformById(levelId)).object();
    scrollTo(button);
    game.robot.tap(button);
    // Whatever window opens will do, since without lives it is not the start menu.
    game.waitUntil(fmt::format("level {} to answer a tap", levelId + 1), [this] { return !game.topMenu().empty(); });
}

void Traveller::findHiddenObjects() {
    // Ids count from 1, and the first one without a quest ends the loop.
    for (int questId = 1; const auto* quest = manager<HiddenQuestManager>().getQuestById(questId); ++questId) {
        for (const auto& hidden : quest->questObjects()) {
            // Skips what is found already or not yet open to the player, so this can be called
            // again after more levels.
            if (hidden->finded || hidden->availableOnLevel > manager<GameProgressManager>().userLevel) {
                continue;
            }
            const SceneObject* object = SceneObject::find("Hidden_" + hidden->type);
            if (!object) {
                throw std::runtime_error(hidden->type + " is not on the map");
            }
            scrollTo(*object);
            game.robot.tap(*object);
            game.waitUntil(hidden->type + " to be found", [&hidden] { return hidden->finded; });
            // The last one is paid a moment later.
            game.robot.wait(1.5f);
            // A find may leave a window or the quest panel open, which would cover the next
            // object.
            reachMap();
        }
    }
}

void Traveller::knockAtGate(int episodeId) {
    const std::string gate = fmt::format("Gate{}", episodeId);
    if (const SceneObject* object = SceneObject::find(gate)) {
        scrollTo(*object);
    }
    game.tap(gate + "/OpenButton");
    game.waitForMenu(MenuType::OPEN_EPISODE_MENU);
}

// A level

void Traveller::enterLevel() {
    // Set for this stretch alone: elsewhere a start menu is in the way and gets closed.
    wantsToPlay = true;
    goOnUntil("a level", [this] { return isInLevel() && game.topMenu() == MenuType::GOAL_MENU; });
    wantsToPlay = false;
    reachBoard();
}

void Traveller::reachBoard() {
    // Returns when the level is over too, so a caller that wants to move has to ask which it was.
    goOnUntil("the next move", [this] { return hasLevelEnded() || isOnBoard(); });
}

void Traveller::swipeMove() {
    // The frame count is the player's seed, so the same run chooses the same swaps.
    const auto swap = Autoplay::Player(Autoplay::Policy::Greedy, Time::frameCount()).chooseSwap(GameDriver::level());
    if (!swap) {
        throw std::runtime_error("the board waits for a move and has none");
    }
    game.robot.drag(screenPointOf(swap->from), screenPointOf(swap->to));
}

void Traveller::playMove() {
    const LevelProgressManager& progress = *GameDriver::level().progressManager;
    // Read before the swipe, since the wait compares against it. A swipe that ends the level is
    // accepted as well.
    const int movesBefore = progress.realTurnCount;
    swipeMove();
    game.waitUntil("a move to count", [&] { return progress.realTurnCount > movesBefore || progress.hasEnded(); });
    reachBoard();
}

void Traveller::winLevel() {
    const Ref<LevelProgressManager> progress = *GameDriver::level().progressManager;
    game.robot.hitKey(Key::W);
    reachBoard();
    // The key need not end the level at once: with a timer the time has to run out, and otherwise
    // moves are played until the end is reported.
    if (progress->timerMode) {
        game.waitUntil("the time to run out", hasLevelEnded, 600);
    }
    while (!hasLevelEnded()) {
        playMove();
    }
    // The win menu is not yet the result, so the loop carries on past it.
    goOnUntil("the result", [this] { return !game.topMenu().empty() && game.topMenu() != MenuType::LEVEL_WIN_MENU; });
    // A bomb may go off while the moves are played out.
    if (game.topMenu() == MenuType::LEVEL_LOSE_MENU || game.topMenu() == MenuType::LOOSE_MENU) {
        // Either losing window leads to the one with the button to try again. The level is then
        // entered and won anew, and the outer call finds the completed menu still open.
        reachMenu(MenuType::LOOSE_MENU);
        game.tap("LooseMenu/TryAgainButton");
        enterLevel();
        winLevel();
    }
    game.waitForMenu(MenuType::LEVEL_COMPLETED_MENU);
}

void Traveller::winFromMap(int levelId) {
    pickLevel(levelId);
    enterLevel();
    winLevel();
    reachMap();
}

// Where the player is

bool Traveller::isOnStartScreen() {
    return Robot::findTappable(GUEST_BUTTON) || Robot::findTappable(MEMBER_BUTTON);
}

bool Traveller::isOnMap() const {
    // The store button shows that this is the map, and being tappable shows that nothing covers
    // it.
    return !GameDriver::isMapBlocked() && nothingIsInTheWay() && !isQuestPanelOpen() &&
           Robot::findTappable("GoldStoreButton");
}

bool Traveller::isInLevel() {
    return GameSceneManager::ActiveScene() == GameScene::Game;
}

bool Traveller::isOnBoard() const {
    // The scene comes first here too, as the play field is there to ask in a level alone.
    return isInLevel() && GameDriver::level().playField->awaitsMove() && !BoostersManager::boosterIsActive &&
           nothingIsInTheWay() && Robot::findTappable("SettingsButton");
}

bool Traveller::nothingIsInTheWay() const {
    // While the loading screen is up the scene below may look ready, so it counts as in the way.
    return game.topMenu().empty() && !isStepShown() && !manager<MenuManager>().SceneLoadingMenu->object().activeSelf();
}

Vec2 Traveller::screenPointOf(Point cell) {
    // Goes from cell to world to screen with the camera as it stands, so the point holds for the
    // current frame and needs a loaded level.
    return Camera::main().worldToScreen(GameDriver::level().playField->TileToGlobal(cell.x, cell.y));
}
