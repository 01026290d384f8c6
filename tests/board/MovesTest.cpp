/*
 * Checks the search for possible moves and what the game builds on it: hints, reshuffles and the
 * end of a level without moves. Fixed boards pin down the format and order of the list, while a
 * seeded run over random boards compares the list with swaps that are really played. For that
 * comparison both sides are reduced to the same text, two cells in a fixed order, by the helpers
 * in between. Moves that the finder folds into larger ones are worked out separately and added
 * before comparing.
 */
#include "board/moves/MovesFinder.h"
#include "level/progress/LevelProgressManager.h"
#include "platform/core/Random.h"
#include "support/LevelTest.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

namespace {

using Moves = LevelTest;

/// Cells as "xy xy ...".
std::string describe(const std::vector<Point>& cells) {
    // Each coordinate is written without a separator, so the text is unambiguous only while
    // columns and rows stay below 10.
    std::string text;
    for (const Point cell : cells)
        text += fmt::format("{}{}{}", text.empty() ? "" : " ", cell.x, cell.y);
    return text;
}

std::string describe(const Move& move) {
    std::vector<Point> cells;
    for (const TileData& tile : move)
        cells.push_back(tile.cell());
    return describe(cells);
}

// The first cell is the piece that moves, still at its old place, and the rest are the pieces it
// joins. In "into a gap" the red piece at 11 moves up between 00 and 20, which reads "11 00 20".
// Pairs of special pieces have just two cells.
TEST_F(Moves, EachIsListedOnceWithItsMoverFirst) {
    const struct {
        const char* name;
        Picture board, covers;
        std::vector<std::string> moves;
    } cases[] = {
        {"into a gap", {"R.R", ".R."}, {}, {"11 00 20"}},
        {"on to either end", {"R.RR.R"}, {}, {"50 20 30", "00 20 30"}},
        {"a column", {"G.", ".G", ".G"}, {}, {"00 11 12"}},
        {"a larger move swallows a smaller", {"RR.R", "..R."}, {}, {"21 00 10 30"}},
        {"two special pieces", {"-F"}, {}, {"10 00"}},
        {"a blocker remover with stripes or a blast", {"S|", "##", "FS"}, {}, {"10 00", "12 02"}},
        {"but not with another one, nor with a candy", {"SS", "#Y"}, {}, {}},
        {"a colour bomb with candies only", {"i@L", "#R#"}, {}, {"11 10"}},
        {"a covered piece does not move", {"R.R", ".R."}, {"", ".x"}, {}},
        {"nor is one moved aside", {"R.R", ".R."}, {".m"}, {}},
        {"but one in the line stays where it is", {"RR.", "..R"}, {"x"}, {"21 00 10"}},
        {"under marmalade too", {"RR.", "..R"}, {" m"}, {"21 00 10"}},
        {"a covered special piece is in no pair", {"-F", "@R"}, {"x", " m"}, {}},
        {"a striped maker with an ingredient or licorice", {"iWL"}, {}, {"20 10", "00 10"}},
    };
    for (const auto& each : cases) {
        // Without this setting the spare move would turn up in every list and no expectation would
        // match.
        launch({.board = each.board, .covers = each.covers, .spareMove = false});
        openLevel();
        board().FindPossibleMoves();
        std::vector<std::string> found;
        for (const Move& move : board().movesFinder->moves())
            found.push_back(describe(move));
        EXPECT_EQ(found, each.moves) << each.name;
    }
}

// A covered piece cannot move but still counts in a line. The only line here runs through the
// covered corner piece, so the level would end at once if the search left such pieces out.
TEST_F(Moves, ALineThroughACoveredPieceKeepsTheLevelAlive) {
    for (const char* cover : {"x", "m"}) {
        SCOPED_TRACE(cover);
        start({.board = {"RR.", "..R"}, .covers = {cover}, .spareMove = false});
        EXPECT_FALSE(progress().hasEnded());
        play({2, 1}, {2, 0});
        EXPECT_EQ(movesMade(), 1);
        ASSERT_TRUE(token(0, 0));
        EXPECT_FALSE(token(0, 0)->blocked()) << "the line took the cover off";
    }
}

/// A small board of three colours, without a line, with many covers and with the pieces that the move search treats
/// apart.
LevelPicture randomBoard(RandomStream& chance) {
    constexpr std::string_view candies = "RYG";
    constexpr std::string_view others = "-|F@SWiLX";
    LevelPicture level;
    // The upper bound is exclusive, as the indexing by size below requires, so boards are 3 to 5
    // wide and 2 to 4 high.
    const int width = chance.range(3, 6);
    const int height = chance.range(2, 5);
    for (int y = 0; y < height; ++y) {
        level.board.emplace_back();
        level.covers.emplace_back();
        for (int x = 0; x < width; ++x) {
            // One cell in six, on average, gets a special piece or an obstacle.
            const bool special = chance.range(0, 5) == 0;
            const char piece = special ? others[chance.range(0, others.size())] : candies[chance.range(0, 3)];
            level.board[y] += piece;
            // Ingredients, licorice and X never get a cover here.
            const bool coverable = std::string_view("RYG-|F@SW").find(piece) != std::string_view::npos;
            // Two of the five characters are covers, so a coverable piece has two chances in five
            // of getting one.
            level.covers[y] += coverable ? " xm  "[chance.range(0, 5)] : ' ';
        }
    }
    return level;
}

/// Whether the picture, as drawn, holds three of one colour in a row or a column. Special candies are red.
bool hasLine(const Picture& board) {
    // Cells outside the picture and pieces without a colour both give 0, so the test for a line
    // needs no bounds checks and never matches on 0.
    const auto colourAt = [&](int x, int y) -> char {
        if (y < 0 || y >= std::ssize(board) || x < 0 || x >= std::ssize(board[y]))
            return 0;
        const char piece = board[y][x];
        return std::string_view("RYG").find(piece) != std::string_view::npos    ? piece
               : std::string_view("-|FS").find(piece) != std::string_view::npos ? 'R'
                                                                                : 0;
    };
    // Looking right and down is enough, since a line is found from its leftmost or topmost cell.
    // Longer lines are found by their first three.
    for (int y = 0; y < std::ssize(board); ++y)
        for (int x = 0; x < std::ssize(board[y]); ++x)
            for (const Point step : {Point{1, 0}, Point{0, 1}})
                if (const char colour = colourAt(x, y); colour && colourAt(x + step.x, y + step.y) == colour &&
                                                        colourAt(x + 2 * step.x, y + 2 * step.y) == colour)
                    return true;
    return false;
}

/// Two cells, the upper or left one first.
std::string swapOf(Point a, Point b) {
    // Rows are compared before columns, so a swap gives the same text whichever of its two pieces
    // is named first.
    if (std::tie(b.y, b.x) < std::tie(a.y, a.x))
        std::swap(a, b);
    return describe(std::vector<Point>{a, b});
}

/// The two cells that a listed move swaps: a pair as it is, and for a line the piece that moves with the one cell
/// beside it that completes the line.
std::string swapOf(const Move& move) {
    if (move.size() == 2)
        return swapOf(move[0].cell(), move[1].cell());
    // The moving piece is left out, because it leaves its old cell and must not help to complete
    // the line there.
    const auto inLine = [&](Point cell) {
        return std::any_of(move.begin() + 1, move.end(), [cell](const TileData& tile) { return tile.cell() == cell; });
    };
    // Counts the gap itself as 1 and walks both ways from it along each direction. For the move
    // "21 00 10 30" the gap 20 finds 10 and 00 on one side and 30 on the other, a run of 4.
    // Opposite offsets repeat the same count, which does no harm.
    const auto completes = [&](Point gap) {
        return std::any_of(std::begin(NEIGHBOR_OFFSETS), std::end(NEIGHBOR_OFFSETS), [&](Point step) {
            int run = 1;
            for (Point cell = gap + step; inLine(cell); cell = cell + step)
                ++run;
            for (Point cell = gap - step; inLine(cell); cell = cell - step)
                ++run;
            return run >= 3;
        });
    };
    std::vector<std::string> swaps;
    for (const Point offset : NEIGHBOR_OFFSETS)
        if (const Point gap = move.front().cell() + offset; !inLine(gap) && completes(gap))
            swaps.push_back(swapOf(move.front().cell(), gap));
    // A move that fits no swap, or several, becomes a text that no played swap can equal. The
    // comparison then fails and shows the move, instead of quietly picking one.
    return swaps.size() == 1 ? swaps.front() : "no one swap for " + describe(move);
}

/// The cells by which the list tells moves apart: the piece that moves and the rest of the lines that it makes, or the
/// two pieces of a swap that makes no line.
std::vector<Point> cellsOfSwap(PlayField& board, Point a, Point b) {
    // The swap is made in tile data rebuilt from the board, so the board's own pieces stay where
    // they are and one board can serve for all swaps.
    TileDataMatrix matrix = board.RebuildTileData();
    MovesVariant::swapTilesInTileDataMatrix(matrix, a.x, a.y, b.x, b.y);
    ColorMatcher matcher;
    matcher.init(board);
    matcher.CheckCombinations(matrix);
    std::vector<Point> cells;
    for (const CombinationData& combination : matcher.combinations)
        for (const std::optional<TileData>& tile : combination.tilesData)
            if (tile)
                cells.push_back(tile->cell());
    // No combination means that the swap was played for the two pieces themselves, such as two
    // special candies.
    return cells.empty() ? std::vector<Point>{a, b} : cells;
}

/// Whether the list keeps a larger move in place of the swap, as it does for a move of three cells or fewer whose
/// cells all lie in another.
bool isFolded(const std::vector<Move>& listed, const std::vector<Point>& cells) {
    // On the board "RR.R" over "..R." the red piece at 30 can move left to make three, with cells
    // 30, 00 and 10. The move from 21 makes four with cells 21, 00, 10 and 30, which include all
    // of those, so only the larger move is listed. Moves of four or more cells are never folded.
    return cells.size() <= 3 && std::any_of(listed.begin(), listed.end(), [&](const Move& move) {
               return move.size() > cells.size() && std::all_of(cells.begin(), cells.end(), [&](Point cell) {
                          return std::any_of(move.begin(), move.end(),
                                             [cell](const TileData& tile) { return tile.cell() == cell; });
                      });
           });
}

TEST_F(Moves, TheListHoldsEverySwapThatTheGamePlaysAndNoOther) {
    // Each swap is tried by a finger on a fresh copy of the board; one that plays ends that copy.
    RandomStream chance(27);
    int boards = 0;
    int listedSwaps = 0;
    // A board that already holds a line is skipped and not counted, because it would start with a
    // match before any swap.
    while (boards < 60) {
        LevelPicture level = randomBoard(chance);
        if (hasLine(level.board))
            continue;
        ++boards;
        const std::string drawn = fmt::format("{}\n{}", fmt::join(level.board, "\n"), fmt::join(level.covers, "\n"));
        start(level);
        ASSERT_FALSE(progress().hasEnded()) << drawn;
        board().FindPossibleMoves();
        // This has to be a copy, since the loop below starts the level again and with it replaces
        // the board that owns the finder.
        const std::vector<Move> moves = board().movesFinder->moves();
        std::set<std::string> listed;
        for (const Move& move : moves)
            listed.insert(swapOf(move));

        std::set<std::string> played;
        std::vector<std::pair<Point, Point>> playedSwaps;
        for (int y = 0; y < std::ssize(level.board); ++y) {
            for (int x = 0; x < std::ssize(level.board[y]); ++x) {
                // Trying only the right and lower neighbours covers each adjacent pair once.
                for (const Point to : {Point{x + 1, y}, Point{x, y + 1}}) {
                    if (to.y >= std::ssize(level.board) || to.x >= std::ssize(level.board[to.y]))
                        continue;
                    swipe({x, y}, to);
                    // Either the move counter rises or the board is ready again, which means that
                    // the swap was refused.
                    ASSERT_TRUE(robot().waitUntil([&] { return movesMade() > 0 || board().awaitsMove(); })) << drawn;
                    if (movesMade() == 0)
                        continue;
                    playedSwaps.emplace_back(Point{x, y}, to);
                    // A played swap changes the board, so the level is started again before the
                    // next one is tried. A refused swap needs no restart.
                    start(level);
                }
            }
        }
        // The board is as it was, since each swap was either refused or played on a copy.
        for (const auto& [from, to] : playedSwaps) {
            played.insert(swapOf(from, to));
            // The game plays a folded swap although the list leaves it out, so it is added to the
            // listed side. A swap that is missing for any other reason still makes the sets
            // differ.
            if (isFolded(moves, cellsOfSwap(board(), from, to)))
                listed.insert(swapOf(from, to));
        }
        played.insert("78 88"); // the spare move
        EXPECT_EQ(listed, played) << drawn;
        listedSwaps += static_cast<int>(listed.size());
    }
    // Every board adds at least the spare move, and sets holding just that would agree without
    // testing much. With 60 boards the total must exceed 120.
    EXPECT_GT(listedSwaps, 2 * boards) << "the boards hold too few moves to tell";
}

// The striped candy at 12 is coloured green, so it belongs to the move "32 02 12". Asking for a
// striped candy brings it to the front and leaves the others in order, giving "12 32 02". A
// request that nothing meets gives no value.
TEST_F(Moves, AMoveOfAWantedShapeComesWithItsSwap) {
    start({.board = {"RR.R", "####", "G|.G", "####", "YY.Y"},
           .colours = {"", "", ".G"},
           .jelly = {"...1", "", "", "", "1"}});
    MovesFinder& finder = *board().movesFinder;
    EXPECT_EQ(describe(finder.GetMovesContein(3, {TokenTypes::STRIPED_CANDY}, false).value()), "12 32 02");
    EXPECT_FALSE(finder.GetMovesContein(4, {}, false));

    // Both remaining rows touch jelly. In the top row it lies only under the red piece that would
    // move away, while in the bottom row it lies under 04, which stays in the line, so the yellow
    // move is the right answer.
    const Move onJelly = finder.GetMovesContein(3, {}, true).value();
    EXPECT_EQ(describe(finder.GetSwapedPairFromMoveSet(onJelly, 3)), "34 24") << "the red piece would leave its jelly";

    start({.board = {"|R.|", "##R#"}});
    EXPECT_EQ(describe(board().movesFinder->GetMovesContein(4, {TokenTypes::STRIPED_CANDY}, false).value()),
              "00 21 10 30")
        << "one striped candy was asked for, and the rest keep their order";
}

TEST_F(Moves, AHintGlowsAfterFourSeconds) {
    start({.board = {"RR.R"}, .spareMove = false});
    // The two waits end at 3.9 and 4.1 seconds, one on each side of the moment when the hint
    // appears.
    robot().wait(3.9f);
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::IsEmpty());
    robot().wait(0.2f);
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(3, 0), token(0, 0), token(1, 0)));
}

TEST_F(Moves, AColourBombIsHintedWithItsCommonestNeighbour) {
    // Six licorice pieces outnumber the three green ones, and one of them touches the bomb, yet
    // they do not count as a colour. Green wins over the single red neighbour.
    start({.board = {"GG#G@R", "####L#", "LLLLL#"}, .spareMove = false});
    board().ShowMoveHint();
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(4, 0), token(3, 0)));
}

TEST_F(Moves, ABlockerRemoverBesideAStripedCandyIsPlayedAndHinted) {
    // The two pieces make no line, so their pair is the only thing that keeps the level from
    // ending at once.
    start({.board = {"S-"}, .spareMove = false});
    EXPECT_FALSE(progress().hasEnded());
    EXPECT_TRUE(board().awaitsMove());
    board().ShowMoveHint();
    EXPECT_THAT(board().currentIlluminatedTokens(), testing::ElementsAre(token(1, 0), token(0, 0)));
}

TEST_F(Moves, ADeadBoardIsReshuffledAroundItsFixedPieces) {
    launch({.board = {".....", ".....", "..L..", "....F", "....."}, .covers = {"x"}, .spareMove = false});
    openLevel();
    const TokenList before = board().GetAllTokens();
    TokenList mixed;
    board().onMixed.add(Owner::none(), [&] { mixed = board().GetAllTokens(); });
    // The level's own handler is attached again after the snapshot handler, because a check for
    // combinations could remove pieces and the snapshot must show the board as the shuffle left
    // it.
    board().onMixed.reattach(&level(), &LevelState::CheckCombinationsAfterDrop);
    ASSERT_TRUE(robot().waitUntil([&] { return !mixed.empty(); }));

    EXPECT_NE(mixed, before);
    // The pointers are compared, so the shuffle has to move the existing pieces and may neither
    // add, drop nor replace one.
    EXPECT_THAT(mixed, testing::UnorderedElementsAreArray(before));
    // The index is row * 5 + column: 0 is the covered corner, 12 is the licorice at column 2, row
    // 2, and 19 is the foiled piece at column 4, row 3.
    for (const int fixed : {0, 12, 19})
        EXPECT_EQ(mixed[fixed], before[fixed]);
    finishTurn();
    EXPECT_TRUE(board().awaitsMove());
    EXPECT_EQ(movesMade(), 0);
}

// A reshuffle that cannot lead to a move must not leave the pieces mixed up, so besides the reason
// for the end the picture is compared with the one at the start.
TEST_F(Moves, ABoardThatNoReshuffleHelpsEndsTheLevelUnchanged) {
    // The second looks promising, but its third red piece is one that a reshuffle leaves where it is.
    for (const Picture& dead : {Picture{"RYG"}, Picture{"RRYYGG#F", "########", "B#B"}}) {
        start({.board = dead, .spareMove = false});
        EXPECT_TRUE(progress().hasEnded());
        EXPECT_EQ(progress().gameOverReason, GameResult::NO_AVAILABLE_MOVES);
        EXPECT_EQ(pieces(), dead);
    }
}

} // namespace
