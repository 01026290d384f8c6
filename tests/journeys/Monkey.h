#pragma once

#include "journeys/Belongings.h"
#include "journeys/Traveller.h"
#include "platform/core/Random.h"

/// Taps, drags, presses keys, moves the clock, cuts the network and kills the game, all at random. Now and then a calm
/// player takes over, and must be able to get back to playing with nothing lost.
///
/// The seed decides everything, the player that it starts as included.
class Monkey {
public:
    explicit Monkey(int seed);

    /// Throws at a dead end or a loss.
    void play(int actions);

    /// The scenes and menus that it has acted on.
    std::set<std::string> screens;

private:
    void startAsSomebody();
    HttpResponse answer(const HttpRequest& request);

    void act();
    void tapAnywhere();
    void dragAnywhere();
    void tapControl();
    void holdControl();
    void touchBoard();
    void makeMove();
    void goToNewestLevel();
    void pressBack();
    void pressDevelopmentKey();
    void wait();
    void jumpClock();
    void changeNetwork();
    void upsetKits();
    void resize();
    void kill();

    void relaunch();
    void proveInputWorks();
    void checkNothingIsLost();

    Vec2 anyPoint();
    std::optional<Vec2> anyControl();
    bool oneIn(int count) { return chance.range(0, count) == 0; }
    template <class T>
    T oneOf(std::initializer_list<T> choices) {
        return choices.begin()[chance.range(0, static_cast<int>(choices.size()))];
    }

    RandomStream chance;
    GameDriver game;
    Traveller traveller{game};
    int failingPercent = 0;
    bool showsInterstitials = false;
    /// At the last check.
    Belongings known;
};
