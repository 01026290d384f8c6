/*
 * Runs a tutorial step on the board. The wanted move is either given as cells or looked up with
 * the board's MovesFinder; both end up as a FixedMove, whose cells must all hold pieces before
 * anything is shown. The targets are then split into board cells and HUD parts, and the overlay
 * gets them together with the move.
 */
#include "level/tutorial/GPTutorialController.h"

#include "board/PlayField.h"
#include "board/moves/MovesFinder.h"
#include "level/tutorial/GPTutorialView.h"
#include "level/tutorial/TutorialTypes.h"
#include "pieces/tokens/BasicToken.h"
#include "platform/core/Log.h"

namespace Match3Core::Tutorial {
namespace {

std::vector<Point> cellsOf(const Move& tiles) {
    std::vector<Point> cells;
    for (const TileData& tile : tiles)
        cells.push_back(tile.cell());
    return cells;
}

// Walks up the parents, starting with the object itself, until it meets the container of the
// pieces.
bool isOnBoard(const PlayField& board, const SceneObject& object) {
    for (const SceneObject* each = &object; each; each = each->parent())
        if (each == board.tokensContainer.get())
            return true;
    return false;
}

/// The cells of the pieces and marks on the board among `targets`.
std::vector<Point> cellsOf(const PlayField& board, const std::vector<SceneObject*>& targets) {
    std::vector<Point> cells;
    for (const SceneObject* target : targets) {
        if (!target || !isOnBoard(board, *target))
            continue;
        // A piece knows its own cell, while any other mark is placed by its position.
        const auto* token = target->get<BasicToken>();
        cells.push_back(token ? token->cell() : board.globalToTile(target->position()));
    }
    return cells;
}

/// The parts of the HUD among `targets`, such as the goals that the text speaks of.
std::vector<SceneObject*> offBoard(const PlayField& board, const std::vector<SceneObject*>& targets) {
    std::vector<SceneObject*> parts;
    for (SceneObject* target : targets)
        if (target && !isOnBoard(board, *target))
            parts.push_back(target);
    return parts;
}

// The check for empty is needed because std::all_of is true for an empty list, which would let a
// step without cells through.
bool holdsPieces(const PlayField& board, const std::vector<Point>& cells) {
    return !cells.empty() &&
           std::all_of(cells.begin(), cells.end(), [&board](Point cell) { return board.GetToken(cell.x, cell.y); });
}

} // namespace

GPTutorialController::GPTutorialController(std::string description, bool showSkipBtn, WantedMove move)
    : BasicTutorial(std::move(description), showSkipBtn), _move(std::move(move)) {
    const auto* search = std::get_if<SearchedMove>(&_move);
    // Each wanted type takes up a piece of the move: with a tokensCount of 3, three types pass and
    // four are logged. The step is built either way.
    if (search && std::ssize(search->specTokens) > search->tokensCount)
        Log::error("Кол-во спец элементов не должно превышать кол-во фишек в подсвечиваемом ходе");
}

int GPTutorialController::type() const {
    return StepType::GAME_PROCESS;
}

void GPTutorialController::show(PlayField* board, SceneObject* /*triggerTarget*/,
                                const std::vector<SceneObject*>& targets) {
    _playField = board;
    // findMove reads _playField, so that is set first. When no move fits, the step returns without
    // blocking the game or completing, and so remains the tutorial's next step.
    const std::optional<FixedMove> move = board ? findMove() : std::nullopt;
    if (!move || !holdsPieces(*board, move->cells) || !holdsPieces(*board, move->swapedPair))
        return;
    if (GPTutorialView* view = prepareView()) {
        // Blocking comes before Show, because it turns touches off for the pieces, and Show then
        // turns them on again for the swapped pair alone.
        blockGame(true);
        view->Show(*board, move->cells, move->swapedPair, _description,
                   {.cells = cellsOf(*board, targets), .parts = offBoard(*board, targets)});
    }
}

std::optional<GPTutorialController::FixedMove> GPTutorialController::findMove() const {
    if (const auto* fixed = std::get_if<FixedMove>(&_move))
        return *fixed;
    const auto& search = std::get<SearchedMove>(_move);
    MovesFinder& finder = *_playField->movesFinder;
    const std::optional<Move> move =
        finder.GetMovesContein(search.tokensCount, search.specTokens, search.withElementsToRemove);
    if (!move)
        return std::nullopt;
    // The pair is derived from the found move, so both lists describe the same swap.
    return FixedMove{cellsOf(*move), cellsOf(finder.GetSwapedPairFromMoveSet(*move, search.tokensCount))};
}

} // namespace Match3Core::Tutorial
