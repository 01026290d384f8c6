#pragma once

#include "board/model/Point.h"
#include "dev/GameDriver.h"

/// A calm player, who touches the game only through its input and deals with whatever comes up on the way: follows
/// tutorials, reads the story, closes windows. Every step throws when the game does not let it get there.
class Traveller {
public:
    explicit Traveller(GameDriver& driver) : game(driver) {}

    /// One touch that helps past what is on screen, if anything is in the way.
    void dealWithScreen();
    /// Does so until `arrived` holds.
    void goOnUntil(std::string_view what, const std::function<bool()>& arrived);
    void reachMenu(std::string_view menuId);
    /// From anywhere but a running level.
    void reachMap();

    /// From anywhere, to a map that takes taps or a board that takes a move.
    void settle();
    /// From there, shows that the game goes on: makes a move, or opens the next level's window or its gate's.
    void takeNextStep();

    /// From the map: scrolls to the level's button and taps it.
    void pickLevel(int levelId);
    /// From a start menu, or from a first launch, to the first free move.
    void enterLevel();
    /// Up to the next free move or the end of the level.
    void reachBoard();
    /// Swipes a good move, and does not wait for its turn.
    void swipeMove();
    void playMove();
    /// With the key W, and on a score level by playing it out; up to the completed menu.
    void winLevel();
    /// From the map and back to it.
    void winFromMap(int levelId);

    /// Taps the hidden objects that the player has reached and not found yet.
    void findHiddenObjects();
    /// From the map: opens the window of the gate behind that episode.
    void knockAtGate(int episodeId);

    static bool isOnStartScreen();
    /// The map takes taps.
    bool isOnMap() const;
    /// The board takes any move.
    bool isOnBoard() const;
    static bool isInLevel();
    static Vec2 screenPointOf(Point cell);

private:
    void dealWithMenu();
    void followTutorial();
    void scrollTo(const SceneObject& object);
    bool tapIfThere(const std::string& path);
    bool nothingIsInTheWay() const;

    GameDriver& game;
    /// A start menu is answered with Play, not closed.
    bool wantsToPlay = false;
};
