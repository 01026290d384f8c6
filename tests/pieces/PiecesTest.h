#pragma once

#include "level/progress/LevelProgressManager.h"
#include "level/progress/ScoreManager.h"
#include "support/LevelTest.h"

#include <fmt/format.h>

/// A drawn level, with a record of what was scored.
class PiecesTest : public LevelTest {
protected:
    void start(const LevelPicture& picture, std::uint64_t seed = 1) {
        LevelTest::start(picture, seed);
        scored.clear();
        level().scoreManager->onScore.add(Owner::none(), [this, before = score()](int total, auto* cause) mutable {
            scored[cause->type].push_back(total - std::exchange(before, total));
        });
    }

    /// Plays on until the pieces stand as drawn. Removals empty their cells at once, so this sees them before the fall.
    testing::AssertionResult reaches(const Picture& expected, float limit = 20) {
        std::vector<std::string> seen;
        const bool reached = robot().waitUntil(
            [&] {
                const Picture now = pieces();
                if (auto text = fmt::format("{}", fmt::join(now, "\n")); seen.empty() || seen.back() != text) {
                    seen.push_back(std::move(text));
                }
                return now == expected;
            },
            limit);
        if (reached) {
            return testing::AssertionSuccess();
        }
        return testing::AssertionFailure() << fmt::format("the board went through\n{}", fmt::join(seen, "\n\n"));
    }

    int count(int type) const { return static_cast<int>(board().GetTokensByType(type).size()); }

    /// The points of each combination, by its kind.
    std::map<int, std::vector<int>> scored;
};

using Points = std::vector<int>;

/// One swap, and the board when its removal has been worked out.
struct TurnCase {
    const char* name;
    LevelPicture level;
    Point from;
    Point to;
    Picture cleared;
    /// At that moment.
    int score;
    /// At that moment; not looked at when empty.
    Picture jelly{};
};

class TurnTableTest : public PiecesTest {
protected:
    /// Each of the turns costs one move and gives the board back.
    void check(std::initializer_list<TurnCase> cases) {
        for (const TurnCase& each : cases) {
            SCOPED_TRACE(each.name);
            start(each.level);
            swipe(each.from, each.to);
            EXPECT_TRUE(reaches(each.cleared));
            EXPECT_EQ(score(), each.score);
            if (!each.jelly.empty()) {
                EXPECT_EQ(jelly(), each.jelly);
            }
            finishTurn();
            EXPECT_EQ(movesMade(), 1);
            EXPECT_TRUE(board().awaitsMove());
        }
    }
};
