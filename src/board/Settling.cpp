/*
 * Computes a fall as numbered waves, repeating passes over the columns until a wave moves nothing.
 * An open cell is fed by its own spawner, by the piece or spawner upstream, or else diagonally.
 * The justMoved flag holds a piece to one step per wave, and _wave stamps each step for the
 * animation. Neither _wave nor _moved is reset, so an object serves one run.
 */
#include "board/Settling.h"

#include "board/PlayField.h"
#include "board/model/VectorUtils.h"
#include "board/spawning/TokenSpawner.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Log.h"

namespace {

constexpr int CELL_COUNT = BOARD_SIZE * BOARD_SIZE;
/// More than one spawner needs to fill a path through every cell; only pieces that circle through portals get here.
constexpr int MAX_WAVES = 2 * CELL_COUNT;

} // namespace

std::vector<SolidToken*> Settling::run() {
    while (_wave < MAX_WAVES && runWave())
        ++_wave;
    // Reaching the limit means the last wave still moved something, so the board may not be at
    // rest.
    if (_metLoop || _wave == MAX_WAVES)
        Log::warning("The board's portals form a loop; the fall was cut short");
    _playField.ResetJustMoved();
    return VectorUtils::removeDublicatesFromVector(_moved);
}

bool Settling::runWave() {
    _playField.ResetJustMoved();
    bool moved = false;
    while (runPass())
        moved = true;
    return moved;
}

bool Settling::runPass() {
    _movedTokens = false;
    // The direction alternates so that two open cells below the same piece take turns at claiming
    // it diagonally.
    const bool rightToLeft = _wave % 2 == 0;
    for (int column = 0; column < BOARD_SIZE; ++column) {
        const int x = rightToLeft ? PlayField::TILE_X_MAX - column : column;
        // Going from the bottom up lets a whole column move in one wave: with pieces in rows 2 and
        // 3 above an open row 4, row 3 drops first and row 2 then follows into the gap.
        for (int y = PlayField::TILE_Y_MAX; y >= 0; --y)
            if (_playField.IsTileEmpty(x, y))
                y = fill({x, y});
    }
    return _movedTokens;
}

int Settling::fill(Point cell) {
    if (_playField.hasSpawner(cell.x, cell.y)) {
        spawn(cell);
        return cell.y;
    }

    const Source source = findSource(cell);
    _metLoop |= source.isLoop;
    if (SolidToken* token = loosePieceAt(source.cell)) {
        // The supply is on its way and has used its step, so the cell waits for the next wave
        // instead of pulling a piece in from the side.
        if (token->justMoved)
            return cell.y;
        move(*token, source.lastOpen);
        // If the way up from (4, 6) leaves column 4 at (4, 5) through a portal and a piece moves
        // in column 7, the pass goes on above row 5, not above the row of that distant move.
        return source.leavesColumnAt.value_or(source.lastOpen).y;
    }
    if (_playField.IsTileEmpty(source.cell.x, source.cell.y) && !source.isLoop) {
        // An idle spawner moves nothing, and so brings no further pass: the cells that its way skips in this column
        // would stay open.
        return spawn(source.cell) ? source.leavesColumnAt.value_or(cell).y : cell.y;
    }
    fillDiagonally(cell);
    return cell.y;
}

Settling::Source Settling::findSource(Point cell) const {
    Source source{.cell = _playField.getUpperTile(cell.x, cell.y), .lastOpen = cell};
    // A way with more steps than the board has cells must have visited one twice, which is how a
    // portal loop is recognized.
    for (int steps = 0; steps < CELL_COUNT; ++steps) {
        const Point next = source.cell;
        if (!_playField.IsTileEmpty(next.x, next.y) || _playField.hasSpawner(next.x, next.y))
            return source;
        source.lastOpen = next;
        source.cell = _playField.getUpperTile(next.x, next.y);
        if (source.cell.x != cell.x && !source.leavesColumnAt)
            source.leavesColumnAt = next;
    }
    source.isLoop = true;
    return source;
}

void Settling::fillDiagonally(Point cell) {
    for (const int side : {-1, 1}) {
        SolidToken* token = loosePieceAt(cell + Point{side, -1});
        if (!token || token->justMoved)
            continue;
        // A piece with an open cell beneath it can fall straight down, so it is not pulled
        // sideways.
        const Point below = *_playField.GetLowerTile(token->tileX, token->tileY);
        if (!_playField.IsTileEmpty(below.x, below.y))
            move(*token, cell);
        return;
    }
}

SolidToken* Settling::loosePieceAt(Point cell) const {
    SolidToken* token = _playField.getSolidToken(cell.x, cell.y);
    return token && !token->blocked() ? token : nullptr;
}

void Settling::move(SolidToken& token, Point to) {
    // This has to be read before the piece's coordinates change, as it asks where the old cell's
    // portal leads.
    const bool throughPortal = _playField.GetPortalIn(token.tileX, token.tileY) == to;
    _playField.SetTokensMatrixTile(token.tileX, token.tileY, nullptr);
    _playField.SetTokensMatrixTile(to.x, to.y, &token);
    token.tileX = to.x;
    token.tileY = to.y;
    token.targets.push_back({.x = to.x, .y = to.y, .wave = _wave, .portal = throughPortal});
    noteStep(token);
}

bool Settling::spawn(Point cell) {
    SolidToken* token = _playField.tokenSpawner->Spawn(cell.x, cell.y, _wave);
    if (!token)
        return false;

    // It falls unseen from higher up, in step with the pieces that set off in earlier waves.
    token->setPosition(BasicToken::cellPosition({cell.x, cell.y - _wave - 1}));
    // For a cell in row 0 and wave 2 the piece starts at row -3 and passes -2, -1 and 0 in waves 0
    // to 2, visible only in the last.
    for (int wave = 0; wave <= _wave; ++wave)
        token->targets.push_back({.x = cell.x, .y = cell.y - _wave + wave, .wave = wave, .visible = wave == _wave});
    noteStep(*token);
    return true;
}

void Settling::noteStep(SolidToken& token) {
    token.justMoved = true;
    // A piece is added once for each step, which is why run removes duplicates at the end.
    _moved.push_back(&token);
    _movedTokens = true;
    token.Drop();
}
