#pragma once

#include "dev/GameDriver.h"

/// The whole game on damaged input, with a player who takes whatever comes. It throws when the game gets stuck, that
/// is, when it neither goes on nor shows its error dialog, or shows that dialog although nothing is wrong any more.
class Ordeal {
public:
    /// Changes the body of a reply to `path`, or leaves it.
    using Damage = std::function<void(const std::string& path, std::string& body)>;

    /// The player has reached `level`, and the server offers only that and the first. With 0 it is a new player.
    explicit Ordeal(int level, std::uint64_t seed = 1);

    /// A sound launch, after which every file exists.
    void saveEverything();
    /// Up to the map, or to a new player's first level.
    void launch();
    /// Buys gold, a booster and lives, watches an advert and finds the objects of a quest.
    void shop();
    /// Plays the level, to a win or a loss, and goes back to the map.
    void play(int moves, bool win = true);

    std::map<std::string, std::string>& files() { return game.machine.files.contents; }

    /// The first error dialog ends the damage and brings the network back.
    Damage damage;
    bool offline = false;
    /// At the start screen, in place of playing as a guest.
    bool signsIn = false;
    /// The server sends its own copy of the player's data with the initial data and after an upload, as a real one
    /// does.
    bool serverKeepsPlayer = false;
    int errorDialogs = 0;
    GameDriver game;

private:
    HttpResponse answer(const HttpRequest& request);
    Json playerData();
    /// Closes every window until the map or the board takes input.
    void settle();
    void leaveMenu();
    /// Lets things come to rest first; false when there is no such button.
    bool tapIfThere(std::string_view path);
    void startLevel();
    static bool isInLevel();

    int level_;
};
