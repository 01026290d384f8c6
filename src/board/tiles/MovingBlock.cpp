/*
 * Moves a group of board tiles, with the pieces and clear targets on them, along a scripted path.
 * A turn has a fixed order: `planTurn` settles which blocks have to wait, `nextMove` lifts each
 * block's load off the board and starts the slide, and `updateData` sets the loads down. Between
 * the last two calls the board's cells no longer hold a load; the raw pointers in the tiles do.
 * The script index advances after a move only when the slide ends, so a new turn has to wait for
 * `onMoveComplete`.
 */
#include "board/tiles/MovingBlock.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/obstacles/ElementToClear.h"
#include "platform/core/Log.h"
#include "platform/motion/Tween.h"

namespace {

// Counted in `animationDuration`, the tiles arrive at 1.4 + 4 = 5.4, the clear targets at 5.55 and
// the pieces at 5.75.
constexpr float SLIDE_DURATION = 4 * LevelConfig::animationDuration;
// The tiles set off first and their load a moment later, as if by its own weight.
constexpr float TILES_DELAY = 1.4f * LevelConfig::animationDuration;
constexpr float CLEAR_TARGET_DELAY = 1.55f * LevelConfig::animationDuration;
constexpr float TOKEN_DELAY = 1.75f * LevelConfig::animationDuration;

// The token's cell changes at once and only its object takes time to travel, so its coordinates
// already name the new place during the slide.
void carry(BasicToken& token, Point to, float delay) {
    token.tileX = to.x;
    token.tileY = to.y;
    token.SetTargetPosition();
    tweenLocalMove(token.object(), token.targetPosition, SLIDE_DURATION).ease(Ease::InOutBack).delay(delay);
}

/// Any longer step leaves the board just as surely, and this one cannot overflow.
int limited(int cells) {
    return std::clamp(cells, -BOARD_SIZE, BOARD_SIZE);
}

} // namespace

// `tilesData` must not be empty: the script and `yoyo` come from its first entry, and those of the
// other tiles are ignored.
MovingBlock::MovingBlock(PlayField& playField, const std::vector<MovingTileData>& tilesData, bool useCheckers)
    : _playField(playField), _motion(tilesData.front().motion), _yoyo(tilesData.front().yoyo),
      _tilesDisplay(playField.object()) {
    Grid<bool> map{};
    for (const MovingTileData& tile : tilesData) {
        _tiles.push_back({{tile.x, tile.y}});
        map[tile.y][tile.x] = true;
    }
    _tilesDisplay.CreateMap(map, useCheckers, true);
}

bool MovingBlock::nextMove() {
    if (_motion.empty())
        return false;
    const MotionStepData& step = _motion[_currentMoveId];
    // A rest uses up the turn without a slide, so the index advances right here and no event is
    // sent.
    if (step.isWait()) {
        moveComplete(false);
        return false;
    }

    const Point shift = shiftOf(step);
    // `planTurn` has already counted such a block as standing still, so the other blocks' plans
    // hold when it stops here.
    if (!canMoveBy(shift)) {
        Log::warning("A moving block's script leads off the board or onto a tile; the block stops");
        _motion.clear();
        return false;
    }
    // Another block stays in the way, or goes there first: wait, and try the same step next turn.
    if (_blockedByBlock)
        return false;
    for (Tile& tile : _tiles)
        lift(tile, shift);
    _offset = _offset + shift;
    slideTiles();
    _needUpdate = true;
    return true;
}

void MovingBlock::planTurn(const std::vector<std::unique_ptr<MovingBlock>>& blocks) {
    struct Plan {
        MovingBlock& block;
        std::vector<Point> from;
        /// Where it will stand after this turn.
        std::vector<Point> to;
        bool moves;
    };
    std::vector<Plan> plans;
    for (const auto& block : blocks) {
        block->_blockedByBlock = false;
        const std::optional<Point> shift = block->wantedShift();
        std::vector<Point> to = block->cells();
        for (Point& cell : to)
            cell = cell + shift.value_or(Point{});
        plans.push_back({*block, block->cells(), std::move(to), shift.has_value()});
    }

    // A block in the way of another waits too, and may be in the way of a third: go on until every block that
    // moves has free cells to go to. Of two that go to one cell, the first takes it.
    const auto inTheWay = [&](std::size_t mover) {
        // Targets are compared with targets, so a block may enter cells that another leaves in the
        // same turn. A later block that still moves is skipped: when blocks 0 and 1 head for one
        // cell, 0 passes and 1 waits.
        const std::vector<Point>& to = plans[mover].to;
        for (std::size_t other = 0; other < plans.size(); ++other) {
            if (other == mover || (plans[other].moves && other > mover))
                continue;
            const std::vector<Point>& taken = plans[other].to;
            if (std::find_first_of(to.begin(), to.end(), taken.begin(), taken.end()) != to.end())
                return true;
        }
        return false;
    };
    // Each pass stops one more block or ends the loop, so it must finish. The search starts over
    // after a change because a stopped block takes its old cells again, and these may be the
    // target of a block that was already checked.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t mover = 0; mover < plans.size() && !changed; ++mover) {
            Plan& plan = plans[mover];
            if (plan.moves && inTheWay(mover)) {
                plan.moves = false;
                plan.to = plan.from;
                plan.block._blockedByBlock = true;
                changed = true;
            }
        }
    }
}

std::optional<Point> MovingBlock::wantedShift() const {
    if (_motion.empty() || _motion[_currentMoveId].isWait())
        return std::nullopt;
    const Point shift = shiftOf(_motion[_currentMoveId]);
    return canMoveBy(shift) ? std::optional(shift) : std::nullopt;
}

Point MovingBlock::shiftOf(const MotionStepData& step) const {
    // The limit comes before the sign change, since negating the smallest int would overflow. On
    // the way back a step of (2, -1) becomes (-2, 1).
    return {limited(step.value1) * _moveDirection, limited(step.value2) * _moveDirection};
}

std::vector<Point> MovingBlock::cells() const {
    std::vector<Point> cells;
    for (const Tile& tile : _tiles)
        cells.push_back(tile.cell);
    return cells;
}

bool MovingBlock::canMoveBy(Point shift) const {
    return std::all_of(_tiles.begin(), _tiles.end(), [&](const Tile& tile) {
        const Point to = tile.cell + shift;
        return isOnBoard(to.x, to.y) && !_playField.hasStaticTile(to.x, to.y);
    });
}

// Only empties the old cell. With tiles at x = 3 and 4 moving right by one, the first tile's new
// cell still holds the second tile's load, so writing there now would mix the two up.
void MovingBlock::lift(Tile& tile, Point shift) {
    const Point from = std::exchange(tile.cell, tile.cell + shift);
    _playField.SetTileBase(from.x, from.y, TileBaseTypes::NOT_EMPTY);

    tile.curToken = _playField.GetToken(from.x, from.y);
    if (tile.curToken) {
        _playField.RemoveTokenInTile(from.x, from.y);
        carry(*tile.curToken, tile.cell, TOKEN_DELAY);
    }
    tile.curClearTarget = _playField.GetElementToClear(from.x, from.y);
    if (tile.curClearTarget) {
        _playField.setElementToClear(from.x, from.y, nullptr);
        carry(*tile.curClearTarget, tile.cell, CLEAR_TARGET_DELAY);
    }
}

void MovingBlock::slideTiles() {
    const Vec3 from = _tilesDisplay.containerPosition();
    const Vec3 to = BasicToken::cellPosition(_offset);
    // `InOutBack` overshoots, so `t` leaves the range 0 to 1 and the blend must not clamp it.
    tweenValue(this, 0, 1, SLIDE_DURATION,
               [=, this](float t) { _tilesDisplay.setContainerPosition(math::lerpUnclamped(from, to, t)); })
        .ease(Ease::InOutBack)
        .delay(TILES_DELAY)
        .onComplete({this, [this] { moveComplete(true); }});
}

void MovingBlock::updateData() {
    // A block that rested or was kept in place has lifted nothing, and its cells must stay as they
    // are.
    if (!std::exchange(_needUpdate, false))
        return;
    for (Tile& tile : _tiles) {
        _playField.SetTileBase(tile.cell.x, tile.cell.y, TileBaseTypes::EMPTY);
        if (tile.curToken)
            _playField.SetTokensMatrixTile(tile.cell.x, tile.cell.y, std::exchange(tile.curToken, nullptr));
        if (tile.curClearTarget)
            _playField.setElementToClear(tile.cell.x, tile.cell.y, std::exchange(tile.curClearTarget, nullptr));
    }
}

void MovingBlock::moveComplete(bool dispatch) {
    // With `yoyo`, three moves run 0, 1, 2, 2, 1, 0 and then start again; without it they run 0,
    // 1, 2, 0. The index is thus always valid for a script that is not empty.
    _currentMoveId += _moveDirection;
    if (_currentMoveId < 0 || (_currentMoveId == std::ssize(_motion) && !_yoyo)) {
        _currentMoveId = 0;
        _moveDirection = FORWARD;
    } else if (_currentMoveId == std::ssize(_motion)) {
        // The way back begins with the last move, without waiting again.
        do
            --_currentMoveId;
        while (_currentMoveId > 0 && _motion[_currentMoveId].isWait());
        _moveDirection = BACKWARD;
    }
    if (dispatch)
        onMoveComplete(*this);
}
