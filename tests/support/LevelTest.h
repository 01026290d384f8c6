#pragma once

#include "board/PlayField.h"
#include "dev/autoplay/Referee.h"
#include "level/LevelState.h"
#include "pieces/tokens/SolidToken.h"
#include "support/LevelPicture.h"

#include <gtest/gtest.h>

/// Plays a drawn level in the real game, through its input. Whatever the autoplayer would report fails the test.
class LevelTest : public testing::Test {
protected:
    ~LevelTest() override { quit(); }

    /// A new run of the game, up to the moment when the player has the board or the level has ended. A test may start
    /// several.
    void start(const LevelPicture& picture, std::uint64_t seed = 1);
    /// The steps of `start`, for a test that acts between them: the start-up, the scene, and then `finishTurn`.
    void launch(const LevelPicture& picture, std::uint64_t seed = 1);
    void openLevel();

    /// Only sets the swap off.
    void swipe(Point from, Point to) { session->swipe(from, to); }
    void tap(Point cell) { robot().tap(session->screenPoint(cell)); }
    /// Until the player has the board again, or an ending has begun.
    void finishTurn();
    /// A whole turn.
    void play(Point from, Point to);

    Robot& robot() { return session->robot; }
    LevelState& level() const { return session->level(); }
    LevelProgressManager& progress() const { return *level().progressManager; }
    PlayField& board() const { return session->board(); }
    BasicToken* token(int x, int y) const { return board().GetToken(x, y); }
    int score() const;
    int movesMade() const;
    /// The pieces now on the cells of the picture, in its characters. Violet, orange and white candies show as fillers.
    Picture pieces() const;
    /// The same for the layers of jelly, with '.' for none.
    Picture jelly() const;

    std::optional<Autoplay::LevelSession> session;
    std::optional<Autoplay::Referee> referee;

private:
    void quit();
    Picture draw(const std::function<char(int x, int y)>& characterAt) const;

    Picture _shape;
};
