#pragma once

#include "app/Application.h"
#include "platform/headless/Robot.h"
#include "shell/navigation/GameSceneManager.h"

class LevelState;

/// A player's saved state, for starting in the middle of the game.
struct SavedPlayer {
    /// The id of the level to play next; those before it are won, and its episode is open.
    int level = 0;
    int gold = 100;
    int lives = 5;
    /// Of each booster.
    int boosters = 3;
    /// Of each level that is won; 0 gives a mix of one to three.
    int stars = 0;
    bool tutorialsDone = true;
};

/// Runs the whole game without a window, on files and a clock that outlast a relaunch, and plays it through its input.
/// A step that does not come about within its time throws, and says where the game stands instead.
class GameDriver {
public:
    /// Before a launch: writes the files of that player.
    void seed(const SavedPlayer& player);
    /// Before a launch: `server` answers the game's requests, in place of the built-in server. Empty is no network.
    void useServer(InProcessHttp::Handler server);

    /// Ends the run before, if there is one.
    void launch();
    void quit() { application_.reset(); }

    /// Skips the intro and waits for the play buttons.
    void waitForStartScreen();
    /// Plays as a guest, or as the player who is logged in, and waits for the map or for the first level.
    void passStartScreen();
    /// Waits for the map and closes whatever it opens, until it takes taps.
    void settleOnMap();
    /// A new run of that player, up to a map that takes taps.
    void launchToMap(const SavedPlayer& player);
    /// Opens the level's start menu, presses Play and waits until the goal menu has gone.
    void startLevel(int levelId);
    /// Waits for the board, makes a greedy move or the one a tutorial shows, and waits until the turn or the level is
    /// over.
    void playMove();
    /// With the key W, up to the completed menu.
    void winLevel();
    /// Takes all moves or time but the last, which must not reach the goal; up to the first lose menu.
    void loseLevel();

    /// Taps an object, named as for Robot::tap, as soon as it can be tapped.
    void tap(std::string_view path);
    void waitUntil(std::string_view what, const std::function<bool()>& condition, float limit = 30);
    /// Also waits for the scene-change cover to go.
    void waitForScene(GameScene scene);
    /// Until that menu is on top and has finished growing.
    void waitForMenu(std::string_view menuId, float limit = 30);
    void waitForNoMenu();

    /// Empty when no menu is shown.
    std::string topMenu() const;
    static bool isMapBlocked();
    /// Of the running level.
    static LevelState& level();
    /// The text of an active label, found as for Robot::tap; empty when there is none.
    static std::string text(std::string_view path);

    LaunchOptions options;
    HeadlessMachine machine;
    Robot robot{machine};

private:
    [[noreturn]] void fail(std::string_view awaited) const;
    bool isAtRest(std::string_view menuId) const;
    void dismissTopMenu();
    void waitForBoard();
    void runOutTheLevel();

    std::optional<Application> application_;
};
