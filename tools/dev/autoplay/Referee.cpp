/*
 * Listens to a level's events and records the first broken rule. The end of a drop is checked for
 * gaps that a piece could still fill, the end of a turn for leftover lines, misplaced pieces and
 * overlapping blocks, and each update for removed pieces that stay visible. The last swap, the
 * places of the ingredients and the removed pieces under watch are carried from one turn to the
 * next. Dispose callbacks take a piece out of these records, so that no stale pointer is followed.
 */
#include "dev/autoplay/Referee.h"

#include "board/PlayField.h"
#include "board/matching/ColorMatcher.h"
#include "board/tiles/MovingBlock.h"
#include "level/LevelState.h"
#include "level/progress/LevelProgressManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/render/SpriteRenderer.h"

namespace Autoplay {
namespace {

bool isOpen(const PlayField& board, Point cell) {
    return board.IsTileEmpty(cell.x, cell.y);
}

bool isLoose(const PlayField& board, Point cell) {
    const SolidToken* token = board.getSolidToken(cell.x, cell.y);
    return token && !token->blocked();
}

/// Whether an open spawn cell feeds `cell` through open cells. Nothing slides in beneath one.
bool waitsForSpawner(const PlayField& board, Point cell) {
    // The step count bounds the walk in case the upper links form a loop: a path without repeats
    // is no longer than the number of cells.
    for (int steps = 0; steps < BOARD_SIZE * BOARD_SIZE && isOpen(board, cell); ++steps) {
        if (board.hasSpawner(cell.x, cell.y))
            return true;
        cell = board.getUpperTile(cell.x, cell.y);
    }
    return false;
}

bool pieceCanEnter(const PlayField& board, Point cell) {
    if (!isOpen(board, cell) || waitsForSpawner(board, cell))
        return false;
    if (isLoose(board, board.getUpperTile(cell.x, cell.y)))
        return true;
    // For cell 4,3 the sliders are 3,2 and 5,2. The right one is looked at only when the left one
    // holds no loose piece.
    const Point left = cell + Point{-1, -1};
    const Point slider = isLoose(board, left) ? left : cell + Point{1, -1};
    // A piece slides only when the cell beneath it is taken; otherwise it would fall straight
    // down.
    return isLoose(board, slider) && !isOpen(board, *board.GetLowerTile(slider.x, slider.y));
}

/// Whether the fall cannot take a piece on `cell` straight down, or through its portal, whatever lies below.
bool hasNoWayDown(const PlayField& board, Point cell) {
    const std::optional<Point> below = board.GetLowerTile(cell.x, cell.y);
    // The way is closed by a missing cell, by a spawn cell, or by a lower cell whose own upper
    // link leads elsewhere, so that it takes its pieces from there. A piece lying below does not
    // count, since it may still leave.
    return !below || !board.hasTile(below->x, below->y) || board.hasSpawner(below->x, below->y) ||
           board.getUpperTile(below->x, below->y) != cell;
}

bool isInPlay(const PlayField& board, const BasicToken& token) {
    // An element to clear is looked up separately and compared by address, so another piece in the
    // same cell does not pass for it.
    return board.holds(token) || board.GetElementToClear(token.tileX, token.tileY) == &token;
}

bool canBeSeen(const BasicToken& token) {
    const SpriteRenderer& picture = *token.mainRenderer;
    // Scale and opacity multiply up through the parents, so a piece also vanishes with its parent.
    // A scale of 0.1 under a parent of 0.1 gives 0.01, which is below the limit of 0.02.
    float size = 1;
    float alpha = picture.color.a;
    for (const SceneObject* object = &picture.object(); object; object = object->parent()) {
        size *= std::abs(object->localScale.x);
        alpha *= object->opacity;
    }
    return picture.isActiveAndEnabled() && alpha > 0.02f && size > 0.02f;
}

} // namespace

Referee::Referee(LevelSession& session) : _session(session) {
    LevelState& level = session.level();
    // A drop is judged before the level answers it by removing pieces.
    session.board().onTokenDropAnimationComplete.add(this, &Referee::checkDrop);
    // Attached again so that it runs after checkDrop.
    session.board().onTokenDropAnimationComplete.reattach(&level, &LevelState::CheckCombinationsAfterDrop);
    level.onMoveMade.add(this, &Referee::countMove);
    level.onTurn.add(this, &Referee::checkTurnEnd);
    level.onUpdate.add(this, &Referee::checkFrame);
}

void Referee::report(std::string problem) {
    if (!_problem)
        _problem = std::move(problem);
}

void Referee::checkDrop() {
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x)
            if (pieceCanEnter(_session.board(), {x, y}))
                report(fmt::format("a drop ended while a piece could still move into {},{}", x, y));
    }
}

void Referee::checkTurnEnd() {
    PlayField& board = _session.board();
    // From here countMove accepts one move again.
    _movesThisTurn = 0;

    // A settled board holds no line, so whatever a fresh matcher finds is something that the turn
    // left standing.
    ColorMatcher matcher;
    matcher.init(board);
    matcher.CheckCombinations();
    for (const CombinationData& line : matcher.combinations)
        report(fmt::format("a turn ended with a line at {},{}", line.finalCell->x, line.finalCell->y));

    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            const BasicToken* token = board.GetToken(x, y);
            // The board and the piece each keep the position, and the two must agree.
            if (token && token->cell() != Point{x, y})
                report(fmt::format("the piece in {},{} says that it is in {},{}", x, y, token->tileX, token->tileY));
            if (token && !token->object().activeSelf())
                report(fmt::format("the piece in {},{} has gone back to its pool", x, y));
        }
    }
    checkBlocks();
    noteLeavers();
    noteStands();
}

// Builds the map anew from the ingredients now on the board, so those that have left drop out. One
// that stayed keeps its record; one that moved starts a new record at the current move but
// inherits its swapped mark.
void Referee::noteStands() {
    const int move = _session.level().progressManager->realTurnCount;
    std::map<const BasicToken*, Stand> stands;
    for (BasicToken* token : _session.board().GetTokensByType(TokenTypes::DROP_DOWN_TARGET)) {
        const auto known = _stands.find(token);
        if (known == _stands.end())
            token->onDispose.reattach(this, &Referee::forgetStand);
        const bool stays = known != _stands.end() && known->second.cell == token->cell();
        // The swap is compared with the cell from the previous turn's end, because that is where
        // the ingredient stood when the swap was made.
        const bool swapped = known != _stands.end() &&
                             (known->second.swapped ||
                              (_swap && (_swap->first == known->second.cell || _swap->second == known->second.cell)));
        Stand& stand = stands[token] = stays ? known->second : Stand{token->cell(), move, true, swapped};
        // Starts as true and can only be cleared, so a single turn's end with a way down rules the
        // ingredient out until it moves to another cell.
        stand.hadNoWayDown &= hasNoWayDown(_session.board(), stand.cell);
    }
    _stands = std::move(stands);
    // The swap belongs to the turn just noted; if kept, it would mark ingredients that reach these
    // cells later.
    _swap.reset();
}

void Referee::forgetStand(BasicToken* token) {
    _stands.erase(token);
}

void Referee::checkIngredientsLeft() {
    const LevelProgressManager& progress = *_session.level().progressManager;
    // Pieces may have moved since the last turn's end. An ingredient that did gets the current
    // move as its start and so cannot be reported.
    noteStands();
    // An ingredient that has stood since move 12 is reported when the level is lost at move 17, as
    // 17 - 12 reaches TRAPPED_MOVES, but not at move 16.
    for (const auto& [token, stand] : _stands)
        if (stand.hadNoWayDown && !stand.swapped && progress.realTurnCount - stand.sinceMove >= TRAPPED_MOVES)
            report(fmt::format("an ingredient stood at {},{} for the last {} moves", stand.cell.x, stand.cell.y,
                               progress.realTurnCount - stand.sinceMove));
}

void Referee::checkBlocks() {
    const PlayField& board = _session.board();
    std::vector<Point> taken;
    for (const auto& block : board.movingBlocks()) {
        for (const Point cell : block->cells()) {
            // Cells are added one by one, so this finds a clash with a static tile, with an
            // earlier block and within the same block.
            if (board.hasStaticTile(cell.x, cell.y) || std::find(taken.begin(), taken.end(), cell) != taken.end())
                report(fmt::format("two tiles are drawn at {},{}", cell.x, cell.y));
            taken.push_back(cell);
        }
    }
}

void Referee::countMove() {
    if (++_movesThisTurn > 1)
        report("a move was counted twice");
}

void Referee::noteLeavers() {
    // At 60 frames a second the deadline lies 180 frames ahead. The span is the same for each
    // entry, so the list stays in order of deadline while the frame rate is constant.
    const long deadline = Time::frameCount() + static_cast<long>(LINGER_SECONDS * Time::framesPerSecond);
    for (SceneObject* child : _session.board().tokensContainer->children()) {
        BasicToken* token = child->activeSelf() ? child->get<BasicToken>() : nullptr;
        // A piece still visible at the next turn's end is entered again with a later deadline. The
        // earlier entry stays ahead of it, and forgetLeaver removes both.
        if (token && !isInPlay(_session.board(), *token) && canBeSeen(*token)) {
            _leavers.push_back({token, deadline});
            token->onDispose.reattach(this, &Referee::forgetLeaver);
        }
    }
}

void Referee::forgetLeaver(BasicToken* token) {
    std::erase_if(_leavers, [token](const Leaver& leaver) { return leaver.token == token; });
}

void Referee::checkFrame() {
    if (_session.endReports().size() > 1)
        report("the level was reported twice");
    // The earliest deadline is in front, so the loop can stop at the first entry that is not due.
    // Each entry is judged once and then dropped.
    while (!_leavers.empty() && _leavers.front().deadline <= Time::frameCount()) {
        const BasicToken& token = *_leavers.front().token;
        if (canBeSeen(token))
            report(
                fmt::format("a removed {} is still visible at {},{}", token.object().name, token.tileX, token.tileY));
        _leavers.erase(_leavers.begin());
    }
}

} // namespace Autoplay
