#include "dev/autoplay/GreedyJudge.h"

#include "board/PlayField.h"
#include "level/LevelState.h"

namespace Autoplay {
namespace {

// What things are worth, in plain candies.
constexpr float JELLY_LAYER = 7;
/// For each side from which the jelly cannot be reached.
constexpr float JELLY_EDGE = 2;
constexpr float OBSTACLE = 4;
constexpr float CHOCOLATE = 6;
constexpr float INGREDIENT_STEP = 7;
constexpr float ORDERED_CANDY = 4;
constexpr float ORDERED_SPECIAL = 30;
constexpr float ORDERED_MERGE = 200;
constexpr float EXTRA_TIME = 8;
/// Divided by the square of the turns left.
constexpr float BOMB_URGENCY = 600;
/// Low moves shake up more of the board.
constexpr float ROW_DEPTH = 0.06f;

/// Bringing an ingredient one column over takes about as long as this many steps down.
constexpr float SIDESTEP_COST = 4;
constexpr float NO_WAY_OUT = 40;

int distance(Point a, Point b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

/// What a special piece is worth while it is kept for later.
float worthOfKeeping(int type) {
    switch (type) {
    case TokenTypes::STRIPED_CANDY:
        return 7;
    case TokenTypes::FOILED_CANDY:
        return 10;
    case TokenTypes::COLOR_BOMB:
        return 16;
    default:
        return 0;
    }
}

Point restingCell(const Forecast& forecast, Point cell) {
    Point rest = cell;
    for (Point below = cell + Point{0, 1}; forecast.board[below].hasTile; ++below.y)
        rest.y += forecast.isCleared(below);
    return rest;
}

} // namespace

GreedyJudge::GreedyJudge(const LevelState& level)
    : _playField(*level.playField), _board(_playField), _levelType(level.levelData->type) {
    for (const OrderItem& item : level.levelData->itemsToOrder) {
        if (_levelType == LevelTypes::ORDER && item.quantity() > 0) {
            const auto patterns = OrderItemTypes::getOrderItemDataBytype(item.itemType());
            _orders.insert(_orders.end(), patterns.begin(), patterns.end());
        }
    }
    if (_levelType == LevelTypes::BREAK)
        weighJelly();
    if (_levelType == LevelTypes::DROP_DOWN)
        weighIngredientPaths();
    weighTimeBombs();
}

void GreedyJudge::weighJelly() {
    std::vector<Point> jelly = allCells();
    std::erase_if(jelly, [this](Point cell) { return _board[cell].jellyLayers == 0; });
    _jellyCells = static_cast<int>(jelly.size());
    // The last few cells are reached by stirring the pieces around them.
    for (const Point target : jelly) {
        for (const Point cell : allCells())
            if (const int away = distance(cell, target); away <= 2 || (cell.x == target.x && cell.y > target.y))
                _clearingBonus[cell.y][cell.x] += 1.5f / static_cast<float>(_jellyCells);
    }
}

void GreedyJudge::weighIngredientPaths() {
    for (auto& row : _exitDistance)
        row.fill(NO_WAY_OUT);
    const auto distanceFrom = [this](Point cell) {
        return _board[cell].hasTile ? _exitDistance[cell.y][cell.x] : NO_WAY_OUT;
    };
    for (bool changed = true; std::exchange(changed, false);) {
        for (const Point cell : allCells()) {
            const float sideways =
                std::min(distanceFrom(cell + Point{1, 0}), distanceFrom(cell - Point{1, 0})) + SIDESTEP_COST;
            const float onward =
                std::min({sideways, distanceFrom(*_playField.GetLowerTile(cell.x, cell.y)) + 1, NO_WAY_OUT});
            const float best = _playField.isDropDownExit(cell.x, cell.y) ? 0 : onward;
            changed |= std::exchange(_exitDistance[cell.y][cell.x], best) != best;
        }
    }

    for (const Point ingredient : allCells()) {
        if (_board[ingredient].type != TokenTypes::DROP_DOWN_TARGET)
            continue;
        Point cell = ingredient;
        for (Point next = *_playField.GetLowerTile(cell.x, cell.y); distanceFrom(next) < distanceFrom(cell);
             next = *_playField.GetLowerTile(cell.x, cell.y)) {
            cell = next;
            _clearingBonus[cell.y][cell.x] += INGREDIENT_STEP;
            for (const Point side : {cell + Point{1, 0}, cell - Point{1, 0}})
                if (_board[side].hasTile)
                    _clearingBonus[side.y][side.x] += 0.3f;
        }
    }
}

void GreedyJudge::weighTimeBombs() {
    for (const Point bomb : allCells()) {
        if (_board[bomb].type != TokenTypes::TIME_BOMB || _board[bomb].turnsLeft > 4)
            continue;
        for (const Point cell : allCells())
            if (distance(cell, bomb) <= 2)
                _clearingBonus[cell.y][cell.x] += 1.5f;
    }
}

float GreedyJudge::rate(const Swap& swap) const {
    const Forecast forecast(_board, swap);
    float value = rateIngredientSwap(swap) + rateOrderedMerge(swap);
    for (const Point cell : allCells())
        if (forecast.isHit(cell))
            value += rateHit(forecast, cell);
    value += static_cast<float>(forecast.shots) * (_jellyCells > 0 ? JELLY_LAYER : 2);
    value += static_cast<float>(forecast.strays) *
             (1 + JELLY_LAYER * static_cast<float>(_jellyCells) / BOARD_SIZE / BOARD_SIZE);
    return value + rateSpecialsLeft(forecast);
}

float GreedyJudge::rateHit(const Forecast& forecast, Point cell) const {
    const CellView& piece = forecast.board[cell];
    const bool liesOnJelly = _jellyCells > 0 && piece.jellyLayers > 0;
    if (piece.type == TokenTypes::DROP_DOWN_TARGET)
        return 0;

    float value = _clearingBonus[cell.y][cell.x];
    if (piece.type == TokenTypes::TIME_BOMB) {
        const auto turns = static_cast<float>(std::max(piece.turnsLeft, 1));
        value += OBSTACLE + BOMB_URGENCY / (turns * turns);
    }
    if (piece.covered || piece.isBlocker()) {
        value += piece.type == TokenTypes::GROWING_IMMOVABLE_BLOCKER ? CHOCOLATE : OBSTACLE;
        return liesOnJelly ? value + JELLY_LAYER : value;
    }
    if (liesOnJelly) {
        value += JELLY_LAYER;
        for (const Point offset : NEIGHBOR_OFFSETS)
            value += _board[cell + offset].hasTile ? 0 : JELLY_EDGE;
    }
    if (piece.type == TokenTypes::NONE)
        return value;

    value += 1 + ROW_DEPTH * static_cast<float>(cell.y);
    if (piece.type == TokenTypes::EXTRA_TIME_CANDY)
        value += EXTRA_TIME;
    if (isOrdered(TokenTypes::SIMPLE_CANDY, piece.color))
        value += ORDERED_CANDY;
    if (isOrdered(piece.type, TokensColors::NONE))
        value += ORDERED_SPECIAL;
    return value;
}

float GreedyJudge::rateIngredientSwap(const Swap& swap) const {
    const float gain = _exitDistance[swap.from.y][swap.from.x] - _exitDistance[swap.to.y][swap.to.x];
    const int carried = (_board[swap.from].type == TokenTypes::DROP_DOWN_TARGET) -
                        (_board[swap.to].type == TokenTypes::DROP_DOWN_TARGET);
    return INGREDIENT_STEP * gain * static_cast<float>(carried);
}

float GreedyJudge::rateOrderedMerge(const Swap& swap) const {
    const bool serves =
        swap.mergeType != MergeTypes::NONE && isOrderedPair(_board[swap.from].type, _board[swap.to].type);
    return serves ? ORDERED_MERGE : 0;
}

float GreedyJudge::rateSpecialsLeft(const Forecast& forecast) const {
    std::vector<Special> specials;
    for (const Point cell : allCells())
        if (worthOfKeeping(forecast.board[cell].type) > 0 && !forecast.isCleared(cell))
            specials.push_back({forecast.board[cell].type, restingCell(forecast, cell)});
    for (const SuperTokenData& made : forecast.madeSpecials)
        specials.push_back({made.tokenType, restingCell(forecast, {made.tileX, made.tileY})});

    float value = 0;
    float bestPair = 0;
    for (auto special = specials.begin(); special != specials.end(); ++special) {
        value += worthOfKeeping(special->type);
        if (isOrdered(special->type, TokensColors::NONE) || isPartOfOrderedPair(special->type))
            value += ORDERED_SPECIAL * 0.7f;
        for (auto other = specials.begin(); other != special; ++other)
            bestPair = std::max(bestPair, ratePair(*special, *other));
    }
    return value + bestPair;
}

float GreedyJudge::ratePair(const Special& a, const Special& b) const {
    const auto apart = static_cast<float>(std::max(distance(a.cell, b.cell), 1));
    if (isOrderedPair(a.type, b.type))
        return ORDERED_MERGE * 0.3f / apart;
    return apart == 1 ? (worthOfKeeping(a.type) + worthOfKeeping(b.type)) / 2 : 0;
}

bool GreedyJudge::isOrdered(int type, int color) const {
    return std::any_of(_orders.begin(), _orders.end(), [=](const OrderItemTypes::Pattern& pattern) {
        return pattern.size() == 1 && pattern[0].check(type, color);
    });
}

bool GreedyJudge::isOrderedPair(int typeA, int typeB) const {
    return std::any_of(_orders.begin(), _orders.end(), [=](const OrderItemTypes::Pattern& pattern) {
        return pattern.size() == 2 &&
               std::minmax(pattern[0].tokenType, pattern[1].tokenType) == std::minmax(typeA, typeB);
    });
}

bool GreedyJudge::isPartOfOrderedPair(int type) const {
    return std::any_of(_orders.begin(), _orders.end(), [=](const OrderItemTypes::Pattern& pattern) {
        return pattern.size() == 2 && (pattern[0].tokenType == type || pattern[1].tokenType == type);
    });
}

} // namespace Autoplay
