/*
 * Plays small drawn boards to check what boosters do to the pieces, the move count, the clock and
 * the number owned. A test starts a level from a picture, presses a booster's button and then taps
 * or swipes. Using a button takes one from the stock at once, so cancelling, or leaving the level
 * with the booster still waiting, has to give it back. Boosters chosen before the level go in as a
 * list of ids at the start and act during the opening.
 */
#include "level/LevelConfig.h"
#include "level/LevelPlayTest.h"
#include "level/boosters/BoosterButton.h"
#include "net/Register.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "platform/scene/Scenes.h"
#include "shell/navigation/GameSceneManager.h"
#include "support/Found.h"

namespace {

class Boosters : public LevelPlayTest {
protected:
    // A move limit of -1 means none, so the clock alone limits the level.
    static Json timed(int seconds) {
        return {{"type", LevelTypes::SCORE_TIME}, {"moveLimit", -1}, {"timeLimit", seconds}};
    }

    int bombTurns(int x, int y) const { return found(dynamic_cast<ColoredTimeBomb*>(token(x, y))).explosionTurns(); }
};

TEST_F(Boosters, TheLollipopRemovesOnePieceAndCostsNoMove) {
    startWithBoosters({.board = {"Gi_#T"}, .jelly = {"..1"}});
    const int turns = bombTurns(4, 0);
    press("Booster_TOKEN_REMOVER");
    EXPECT_FALSE(Robot::findTappable("Booster_FREE_SWITCH"));
    // A tap on a piece that is no target must leave the booster waiting, so that the next tap can
    // still use it up.
    tap({1, 0});
    EXPECT_TRUE(BoostersManager::boosterIsActive) << "an ingredient is no target";
    tap({0, 0});
    EXPECT_FALSE(takesInput());
    finishTurn();

    // The second one goes to the empty cell at x = 2, where it takes away the jelly alone. Both of
    // the two owned are then spent, yet no move is counted and the bomb has not ticked.
    press("Booster_TOKEN_REMOVER");
    tap({2, 0});
    finishTurn();
    EXPECT_EQ(pieces(), Picture{"_i_#T"});
    EXPECT_EQ(jelly(), Picture{"....."});
    EXPECT_EQ(movesMade(), 0);
    EXPECT_EQ(bombTurns(4, 0), turns);
    EXPECT_EQ(owned("TOKEN_REMOVER"), 0);
    EXPECT_EQ(level().UsedBoosters().at(0).count, 2);
}

TEST_F(Boosters, TheFreeSwitchSwapsOnceWithoutAMatchOrAMerge) {
    startWithBoosters({.board = {"-F.G"}});
    press("Booster_FREE_SWITCH");
    // The first swipe swaps two special pieces, which stay as they are instead of merging. The
    // second makes no line and is undone, which shows that the booster was good for one swap.
    play({0, 0}, {1, 0});
    play({2, 0}, {3, 0});
    EXPECT_EQ(pieces(), Picture{"F-.G"});
    EXPECT_EQ(movesMade(), 0);
    EXPECT_TRUE(Robot::findTappable("Booster_TOKEN_REMOVER"));
}

TEST_F(Boosters, ASecondTapCancelsAndRefunds) {
    for (const std::string id : {"TOKEN_REMOVER", "FREE_SWITCH"}) {
        startWithBoosters({.board = {"R.RR"}});
        press("Booster_" + id);
        EXPECT_EQ(owned(id), 1);
        press("Booster_" + id);
        EXPECT_EQ(owned(id), 2);
        EXPECT_EQ(found(hud().getBoosterBtnById(id)).countText->text, "2");
        // An ordinary swipe that makes a line of three reds. It counts as a move, so neither
        // booster can still be holding the touch.
        play({0, 0}, {1, 0});
        EXPECT_EQ(movesMade(), 1) << id;
    }
}

TEST_F(Boosters, AWaitingOneOutlastsTheWinMenuOfTheDevelopmentKey) {
    startWithBoosters({.board = {"R.RR"}});
    press("Booster_FREE_SWITCH");
    robot().hitKey(Key::W);
    waitForMenu(MenuType::LEVEL_WIN_MENU);
    waitForMenu("");
    // Still waiting after the menu, the booster takes this press as a cancel, and the count is
    // back at 2.
    press("Booster_FREE_SWITCH");
    EXPECT_EQ(owned("FREE_SWITCH"), 2);
}

TEST_F(Boosters, ExtraMovesAreCountedUpToWhatIsReallyLeft) {
    startWithBoosters({.board = {"R.RR"}});
    press("Booster_EXTRA_MOVES5");
    EXPECT_FALSE(takesInput());
    ASSERT_TRUE(robot().waitUntil([this] { return takesInput(); }));
    play({0, 0}, {1, 0});
    // The counter runs up with the extra moves, so it gets time to settle. 34 is 30 moves plus 5,
    // less the one just made.
    robot().wait(2);
    EXPECT_EQ(hud().currentMovesCount(), 34);
}

TEST_F(Boosters, TheCoolerNeedsABombAndGivesEachFiveTurns) {
    startWithBoosters({.board = {"R.TT"}});
    const int turns = bombTurns(2, 0);
    press("Booster_BOMB_COOLER");
    ASSERT_TRUE(robot().waitUntil([this] { return takesInput(); }));
    EXPECT_EQ(bombTurns(2, 0), turns + 5);
    EXPECT_EQ(bombTurns(3, 0), turns + 5);

    // The red piece lines up with the two bombs and clears them. With no bomb left, the tap on the
    // button must not take the second cooler.
    play({0, 0}, {1, 0});
    robot().tap(found(hud().getBoosterBtnById("BOMB_COOLER")).object());
    EXPECT_EQ(owned("BOMB_COOLER"), 1);
}

TEST_F(Boosters, OneWithoutAnEffectGivesTheBoardBack) {
    startWithBoosters({.board = {"R.RR"}});
    press("Booster_CATS_PAW");
    EXPECT_TRUE(Robot::findTappable("SettingsButton"));
    // The swipe has to count as a normal move, which it would not if the booster were still
    // waiting for a target.
    play({0, 0}, {1, 0});
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(Boosters, ThoseChosenBeforeTheLevelActOnceAfterTheOpeningDrop) {
    // Rows 0 and 1 are covered with jelly, so the pieces have to be placed from row 2 on.
    // EXTRA_TIME places none but adds 15 seconds to the 60. STRIPE_WRAPPED places two, which is
    // why four boosters give five pieces.
    startWithBoosters({.board = {"....", "....", "...."}, .jelly = {"1111", "1111"}, .keys = timed(60)},
                      {"LADY_BUG", "FRUIT_BOMB", "FRUIT_WHEEL", "STRIPE_WRAPPED", "EXTRA_TIME"});
    EXPECT_EQ(progress().currentTime, 75);
    robot().wait(1);
    for (const int type : {TokenTypes::BLOCKER_REMOVER, TokenTypes::COLOR_BOMB, TokenTypes::STRIPED_MAKER,
                           TokenTypes::STRIPED_CANDY, TokenTypes::FOILED_CANDY}) {
        const TokenList placed = board().GetTokensByType(type);
        ASSERT_EQ(placed.size(), 1u) << type;
        EXPECT_GE(placed[0]->tileY, 2) << "a candy without jelly goes first";
        // Fully visible and open to touch: the piece's appearance must have ended and left nothing
        // locked.
        EXPECT_EQ(placed[0]->alpha(), 1);
        EXPECT_TRUE(placed[0]->touchEnabled);
    }
    EXPECT_EQ(owned("LADY_BUG"), 1);
    EXPECT_TRUE(Robot::findTappable("Booster_FREE_SWITCH"));
}

TEST_F(Boosters, SomeChosenBeforeTheLevelKeepTheirPieceSpawning) {
    for (const auto& [id, type] :
         {std::pair{"LADY_BUG", TokenTypes::BLOCKER_REMOVER}, {"FRUIT_WHEEL", TokenTypes::STRIPED_MAKER}}) {
        launchWithBoosters({.board = {"_#_#_", "_#_#_"}, .spawners = {"v.v.v"}}, {id});
        // The rule is changed between launch and opening, because the opening drop already spawns
        // by it. At a rate of 1 the six empty cells under the three spawners fill with this type
        // alone.
        TokenSpawnParams& rule = LevelConfig::spawnSettings.at(type);
        rule.spawnRate = rule.lowSpawnRate = 1;
        openLevel();
        finishTurn();
        EXPECT_EQ(board().GetTokensByType(type).size(), 7u) << id << ": one placed, and the six that fell in";
    }
}

TEST_F(Boosters, TheGiftsAndTheLuckyCandyLeaveAPlayableLevel) {
    launchWithBoosters({.board = {"_#_#_", "_#_#_"}, .spawners = {"v.v.v"}, .keys = timed(60)},
                       {"EXTRA_TIME_GIFT", "EXTRA_MOVES_GIFT", "LUCKY_CANDY"});
    TokenSpawnParams& rule = LevelConfig::spawnSettings.at(TokenTypes::LUCKY_CANDY);
    rule.spawnRate = rule.lowSpawnRate = 1;
    openLevel();
    finishTurn();
    // The clock started at 60, so more than 65 after the opening can only come from the gift.
    EXPECT_GT(progress().currentTime, 65);
    // Six pieces fall into the empty cells and join the four that were there from the start.
    EXPECT_EQ(board().GetAllTokens().size(), 10u);
    playSpareMove();
    EXPECT_EQ(movesMade(), 1);
}

TEST_F(Boosters, OneBoughtInTheLevelIsUsedAtOnce) {
    const struct {
        std::string id;
        std::function<void()> use;
        Picture after;
    } cases[] = {
        {"TOKEN_REMOVER",
         [this] {
             tap({0, 0});
         },
         {"_..."}},
        {"FREE_SWITCH",
         [this] {
             swipe({0, 0}, {1, 0});
         },
         {".G.."}},
    };
    for (const auto& each : cases) {
        // With none owned, the press opens the purchase window instead of activating the booster.
        // After the purchase the booster is already waiting, so the target is touched without
        // pressing its button again.
        startWithBoosters({.board = {"G..."}}, {}, 0);
        press("Booster_" + each.id);
        waitForMenu(MenuType::PURCHASABLE_PACK_MENU);
        robot().wait(1);
        press("BuyButton");
        waitForMenu("");
        robot().wait(1);
        each.use();
        finishTurn();
        EXPECT_EQ(pieces(), each.after);
        EXPECT_TRUE(Robot::findTappable("SettingsButton")) << each.id;
    }
}

TEST_F(Boosters, ACancelThatFailsLeavesTheBoosterUsable) {
    startWithBoosters({.board = {"G..."}});
    press("Booster_FREE_SWITCH");
    Register::useVirtualServer = false; // the built-in server knows no such request
    press("Booster_FREE_SWITCH");
    press("ErrorMenu/CloseButton");
    waitForMenu("");
    robot().wait(1);
    // A swap without a line stays in place only under the free switch, so the result shows that it
    // was still active after the failed cancel.
    play({0, 0}, {1, 0});
    EXPECT_EQ(pieces(), Picture{".G.."});
}

TEST_F(Boosters, TheEndOfTheLevelRefundsOneThatWaits) {
    for (const std::string id : {"TOKEN_REMOVER", "FREE_SWITCH"}) {
        startWithBoosters({.board = {"R.RR"}, .keys = timed(3)});
        press("Booster_" + id);
        // The three seconds run out while the booster waits for a target.
        seeEndingThrough();
        EXPECT_FALSE(BoostersManager::boosterIsActive) << id;
        EXPECT_EQ(owned(id), 2) << id;
        EXPECT_FALSE(takesInput()) << id;
    }
}

TEST_F(Boosters, ALevelLeftWithoutAnEndingRefundsOneThatWaits) {
    // Reads the count from the saved file, after forcing a save, so that it shows what would be
    // loaded again and does not depend on a running level. Gives -1 when the file has no record of
    // that id.
    const auto savedCount = [](const std::string& id) {
        manager<NetworkManager>().SaveAllDataManagers();
        for (const Json& record : Json::parse(dataFolder().read("boosters.json").value()))
            if (record.at("id") == id)
                return record.at("count").get<int>();
        return -1;
    };
    for (const std::string id : {"TOKEN_REMOVER", "FREE_SWITCH"}) {
        startWithBoosters({.board = {"R.RR"}});
        press("Booster_" + id);
        // The booster is already paid for on disk at this point, so the refund must reach the file
        // as well.
        ASSERT_EQ(savedCount(id), 1);
        // As an error does, on its way back to the start screen.
        GameSceneManager::LoadPreloader();
        ASSERT_TRUE(robot().waitUntil([] { return Scenes::activeName() == "Preloader"; }));
        EXPECT_FALSE(BoostersManager::boosterIsActive) << id;
        EXPECT_EQ(savedCount(id), 2) << id;
    }
}

TEST_F(Boosters, ExtraTimeFromACandyGivesNoInputBackInMidTurn) {
    startWithBoosters({.board = {"R.ER"}, .keys = timed(60)});
    swipe({0, 0}, {1, 0});
    // Looks after each single step, since input given back for a moment in mid-turn would go
    // unnoticed if checked only at the end.
    for (; level().turnRunning(); robot().step())
        ASSERT_FALSE(takesInput());
    EXPECT_GT(progress().currentTime, 60);
}

} // namespace
