/*
 * Plays one open level to its end and gathers what came of it. Each round waits until the board
 * wants a move, lets the player choose a swap, performs it as a drag and waits again. An end
 * report or a problem noted by the referee stops the rounds, and so does the move limit. The level
 * must be open before a play is built, since its progress is bound at construction.
 */
#include "dev/autoplay/Play.h"

#include "board/PlayField.h"
#include "dev/autoplay/Referee.h"
#include "level/LevelState.h"
#include "level/progress/LevelProgressManager.h"
#include "level/progress/ScoreManager.h"
#include "services/util/Utils.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/level/LevelLoseMenu.h"
#include "shell/navigation/UIManager.h"

namespace Autoplay {
namespace {

/// Far beyond the longest chain of cascades and shots.
constexpr float TURN_LIMIT_SECONDS = 600;
/// A level that sets no limit, or keeps giving time, is quit after this many moves.
constexpr int MAX_MOVES = 1000;

// Holds the session and its progress by reference, so it must not outlive the session.
class Play {
public:
    Play(LevelSession& session, Policy policy, std::uint64_t seed)
        : _session(session), _progress(*session.level().progressManager), _referee(session),
          _player(policy, seed), _result{.lid = session.describedLid(), .seed = seed} {}

    PlayResult run() {
        const long firstFrame = Time::frameCount();
        // The wait comes first, so the count is read once the last turn has settled.
        while (awaitBoard() && _progress.realTurnCount < MAX_MOVES)
            makeMove();
        // Only the move limit leads here with the play not over, as awaitBoard answers false only
        // after an end report or a problem.
        if (!isOver())
            manager<UIManager>().QuitGame();
        // Taken before the extra wait below, so the frames of that wait are not counted.
        noteOutcome(Time::frameCount() - firstFrame);

        // A second report, or a piece that lingers, would show only now.
        if (!_referee.problem())
            _session.robot.wait(Referee::LINGER_SECONDS + 0.1f);
        if (_session.endReports().size() > 1)
            _referee.report("the level was reported twice");
        // Last, so that it hides no fault of the game: it is one of the level's.
        if (_result.result && *_result.result != GameResult::LEVEL_COMPLETE)
            _referee.checkIngredientsLeft();
        _result.problem = _referee.problem();
        return _result;
    }

private:
    bool isOver() const { return _referee.problem() || !_session.endReports().empty(); }

    /// False when the play is over instead.
    bool awaitBoard() {
        // The lose menu has to end the wait too, because the level sends no report while it waits
        // for an answer there.
        const auto needsPlayer = [this] { return isOver() || _session.board().awaitsMove() || declineButton(); };
        while (_session.robot.waitUntil(needsPlayer, TURN_LIMIT_SECONDS)) {
            // The end is asked about first, so a button that still shows after it is not tapped.
            // After a tap the loop waits again, with the full time limit.
            const SceneObject* button = isOver() ? nullptr : declineButton();
            if (!button)
                return !isOver();
            _session.robot.tap(*button);
        }
        // Reached only when the wait ran out of time.
        _referee.report("a turn neither gave the board back nor ended the level");
        return false;
    }

    const SceneObject* declineButton() const {
        if (!_progress.hasEnded() || manager<MenuManager>().topMenuId() != MenuType::LEVEL_LOSE_MENU)
            return nullptr;
        return Robot::findTappable("LevelLoseMenu/CloseButton");
    }

    void makeMove() {
        _session.robot.wait(_player.thinkingTime(_session.level()));
        // The level can end or the board can become busy during the thinking time, so the move is
        // dropped and run waits anew.
        if (!_session.board().awaitsMove())
            return;
        const std::optional<Swap> swap = _player.chooseSwap(_session.level());
        if (!swap) {
            _referee.report("the board came back without a move");
            return;
        }

        // If 12 moves were counted before the swipe and still 12 when the board comes back, the
        // game did not take the swap. A play that is over skips this comparison.
        const int movesBefore = _progress.realTurnCount;
        // Told before the drag, because the turn's end that uses up the swap can come before swipe
        // or the wait returns.
        _referee.noteSwap(swap->from, swap->to);
        _session.swipe(swap->from, swap->to);
        if (awaitBoard() && _progress.realTurnCount == movesBefore)
            _referee.report(fmt::format("the swap of {},{} with {},{} was not counted", swap->from.x, swap->from.y,
                                        swap->to.x, swap->to.y));
    }

    void noteOutcome(long frames) {
        _result.frames = frames;
        _result.moves = _progress.realTurnCount;
        _result.score = _session.level().scoreManager->score();
        if (!_session.endReports().empty())
            _result.result = Utils::Int(member(_session.endReports().front(), "result"));
        // Without a report the result is empty, which equals no value, so the stars are 0.
        _result.stars = _result.result == GameResult::LEVEL_COMPLETE ? _progress.stars() : 0;
    }

    LevelSession& _session;
    const LevelProgressManager& _progress;
    Referee _referee;
    Player _player;
    PlayResult _result;
};

} // namespace

Json PlayResult::toJson() const {
    return {{"lid", lid},
            {"seed", seed},
            {"result", result ? Json(*result) : Json()},
            {"score", score},
            {"stars", stars},
            {"moves", moves},
            {"frames", frames},
            {"problem", problem ? Json(*problem) : Json()}};
}

PlayResult playLevel(LevelSession& session, Policy policy, std::uint64_t seed) {
    return Play(session, policy, seed).run();
}

PlayResult play(const PlayOrder& order) {
    // One seed serves both the game's draws and the player's own stream.
    LevelSession session(order.description, order.seed);
    session.openLevel();
    return playLevel(session, order.policy, order.seed);
}

} // namespace Autoplay
