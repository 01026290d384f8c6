/*
 * Tracks the goal of a level by listening to scores and merges. trackGoals() fills the counters
 * and subscribes the handlers that suit the level type, and isGoalMet() reads the counters when a
 * turn is judged. Ingredients are counted off when their flight to the goal panel ends, while
 * ordered pieces are counted off as soon as they are taken and their flight only informs
 * listeners. Both remember what is in flight, the first to delay the end of the level and the
 * second to avoid taking one piece twice.
 */
#include "level/progress/LevelProgressManager.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "level/LevelState.h"
#include "level/hud/LevelHud.h"
#include "level/progress/ScoreManager.h"
#include "pieces/merges/TokenMergeResult.h"
#include "pieces/obstacles/DropDownTarget.h"
#include "platform/core/Random.h"
#include "services/sound/SoundManager.h"

#include <numeric>

namespace {

// ORDER_ITEM is not listed, so the bonus that collect() scores cannot itself serve an order.
bool countsForOrders(int combinationType) {
    using namespace CombinationTypes;
    constexpr std::array COUNTED = {
        SINGLE, TRIPLE, QUAD, QUINT, HEX, SEPT, FOILED_SECONDARY, LOLLYPOP, REMOVED_BY_MERGE, REMOVED_BY_FOILED};
    return std::find(COUNTED.begin(), COUNTED.end(), combinationType) != COUNTED.end();
}

/// A matched foiled candy stays for its second blast, and is collected only then.
bool mayServe(const OrderItem& item, int combinationType) {
    // An item with nothing left to collect is refused before its kind is looked at.
    return item.quantity() > 0 &&
           (item.itemType() != OrderItemTypes::FOILED || combinationType == CombinationTypes::FOILED_SECONDARY ||
            combinationType == CombinationTypes::REMOVED_BY_MERGE);
}

// Such a piece has been hit but only its cover is gone, so it must not be collected yet. A token
// that is not a SolidToken gives a null cast and so false.
bool onlyLostItsCover(const BasicToken& token) {
    const auto* solid = dynamic_cast<const SolidToken*>(&token);
    return solid && solid->justUnblocked();
}

int kindOf(const BasicToken& ingredient) {
    // The cast is unchecked: pass only tokens known to be drop-down targets.
    return static_cast<const DropDownTarget&>(ingredient).viewType;
}

// A kind past the end of the list, or one already at 0, is ignored, so no count is pushed below 0.
// From {2, 0}, kind 0 gives {1, 0}, and kind 1 changes nothing.
void countOff(std::vector<int>& counts, int kind) {
    if (kind < std::ssize(counts) && counts[kind] > 0)
        --counts[kind];
}

} // namespace

void LevelProgressManager::trackGoals(const std::vector<Point>& tokensSpawnTiles) {
    switch (levelData->type) {
    case LevelTypes::DROP_DOWN:
        // A negative count in the level data becomes 0, so it cannot lower the sum of ingredients
        // left. The list must be full before placeIngredients() copies it.
        for (const int count : levelData->ingrediends)
            _dropDownTargetsLeftToRemove.push_back(std::max(count, 0));
        scoreManager.onScore.add(this, &LevelProgressManager::scoreHandlerDropDownTargets);
        placeIngredients(tokensSpawnTiles);
        break;
    case LevelTypes::BREAK:
        scoreManager.onScore.add(this, &LevelProgressManager::scoreHandlerClearTargets);
        break;
    case LevelTypes::ORDER:
        for (const OrderItem& item : levelData->itemsToOrder)
            itemsToOrderCount += item.quantity();
        scoreManager.onScore.add(this, &LevelProgressManager::scoreHandlerOrder);
        state.onTokensMerged.add(this, &LevelProgressManager::onTokenMergedHandler);
        break;
    }
}

bool LevelProgressManager::isGoalMet() const {
    switch (levelData->type) {
    case LevelTypes::DROP_DOWN:
        // With {2, 1} left and kinds 0, 0 and 1 in flight, the goal is met. With only 0 and 1 in
        // flight, kind 0 still lacks one and the answer is false.
        for (int kind = 0; kind < std::ssize(_dropDownTargetsLeftToRemove); ++kind)
            if (_dropDownTargetsLeftToRemove[kind] > static_cast<int>(dropTargetsAnimated.count(kind)))
                return false;
        return true;
    case LevelTypes::BREAK:
        return clearTargetsRemoved >= playField->numClearTargets;
    case LevelTypes::ORDER:
        return itemsToOrderCount <= 0;
    default:
        return false;
    }
}

// Jelly

void LevelProgressManager::scoreHandlerClearTargets(int /*score*/, const CombinationData* combination) {
    if (combination && combination->type == CombinationTypes::CLEAR_SINGLE_REMOVED)
        ++clearTargetsRemoved;
}

// Ingredients

void LevelProgressManager::placeIngredients(std::vector<Point> candidates) {
    // Works on a copy, because placing an ingredient does not bring the goal nearer. Those already
    // on the board are taken off it first.
    std::vector<int> toPlace = _dropDownTargetsLeftToRemove;
    for (const BasicToken* placed : playField->GetTokensByType(TokenTypes::DROP_DOWN_TARGET))
        countOff(toPlace, kindOf(*placed));
    const int kinds = static_cast<int>(toPlace.size());
    // Never more than the ingredients left to place, which lets the search for a kind below come
    // to an end. With no kinds the count is 0, and the loop with its modulo is not entered.
    const int count = std::min(levelData->numIngredientsOnScreen, std::accumulate(toPlace.begin(), toPlace.end(), 0));

    for (int i = 0, kind = 0; i < count; ++i, kind = (kind + 1) % kinds) {
        const std::optional<Point> cell = takeIngredientCell(candidates);
        // With no fitting cell left, fewer ingredients start on the board, but the goal stays the
        // same.
        if (!cell)
            return;
        // Kinds take turns and used-up ones are skipped: {1, 2} with a count of 3 places kinds 0,
        // 1 and 1.
        while (toPlace[kind] == 0)
            kind = (kind + 1) % kinds;
        --toPlace[kind];
        const TokenParams param{.viewType = kind,
                                .animateAppear = false,
                                .animateAppearDelay = LevelConfig::animationDuration * Random::range(3.f, 8.f)};
        playField->AddToken(TokenTypes::DROP_DOWN_TARGET, cell->x, cell->y, TokensColors::NONE, false, false, param)
            ->visible = false;
    }
}

// A drawn cell is erased from the caller's list whether it fits or not, so the loop ends and no
// entry is used twice. An empty cell is taken as it is, while an unblocked ordinary piece is
// removed to make room.
std::optional<Point> LevelProgressManager::takeIngredientCell(std::vector<Point>& candidates) {
    while (!candidates.empty()) {
        // The last candidate is drawn only when it is the only one left.
        const auto drawn = candidates.begin() + Random::range(0, static_cast<int>(candidates.size()) - 1);
        const Point cell = *drawn;
        candidates.erase(drawn);
        if (playField->IsTileEmpty(cell.x, cell.y))
            return cell;
        const SolidToken* piece = playField->getSolidToken(cell.x, cell.y);
        if (piece && !piece->blocked() && piece->tokenType() != TokenTypes::DROP_DOWN_TARGET) {
            playField->RemoveTokenInTile(cell.x, cell.y, true);
            return cell;
        }
    }
    return std::nullopt;
}

void LevelProgressManager::scoreHandlerDropDownTargets(int /*score*/, const CombinationData* combination) {
    if (!combination || combination->type != CombinationTypes::DROP_DOWN_REMOVED)
        return;
    BasicToken& ingredient = *combination->tokens.front();
    const int kind = kindOf(ingredient);
    playSound(SoundType::INGREDIENT_EXIT);
    // Entered before the flight starts, so that isGoalMet() counts the ingredient as arrived and
    // checkDropDownTargets() waits for it.
    dropTargetsAnimated.insert(kind);
    ingredient.InitOrderAnimation(levelHud->getDropDownTargetPos(kind),
                                  {this, [this, kind] { dropDownTargetAnimationComplete(kind); }});
    ingredient.StartOrderAnimation();
}

void LevelProgressManager::dropDownTargetAnimationComplete(int kind) {
    // Erases a single entry through its iterator. Erasing by value would drop every ingredient of
    // this kind still in flight: {1, 1} must become {1}.
    dropTargetsAnimated.erase(dropTargetsAnimated.find(kind));
    countOff(_dropDownTargetsLeftToRemove, kind);
    onDropDownTargetRemoved(_dropDownTargetsLeftToRemove);
    // Has to follow the erasure, as the turn is judged only when nothing is in flight. While
    // others still fly, this call does nothing.
    checkDropDownTargets();
}

// Orders

void LevelProgressManager::scoreHandlerOrder(int /*score*/, const CombinationData* combination) {
    if (!combination || !countsForOrders(combination->type))
        return;
    for (BasicToken* token : combination->tokens) {
        // A token already on its way is skipped, since a second combination may name it before it
        // lands.
        if (!token || onlyLostItsCover(*token) || _itemsWaitngMoveToTarget.contains(token))
            continue;
        for (OrderItem& item : levelData->itemsToOrder) {
            if (mayServe(item, combination->type) && item.check({token})) {
                _itemsWaitngMoveToTarget.insert(token);
                collect(*token, item);
                // One piece serves one order item only, the first that accepts it.
                break;
            }
        }
    }
}

void LevelProgressManager::onTokenMergedHandler(const TokenMergeResult& mergeResult) {
    for (OrderItem& item : levelData->itemsToOrder) {
        // The moved piece is the one that now stands on the merge's cell.
        if (item.quantity() > 0 && item.check({mergeResult.token1, mergeResult.token2}))
            collect(*mergeResult.token1, item);
    }
}

void LevelProgressManager::collect(BasicToken& token, OrderItem& item) {
    // Lowered at once, not on landing, so the goal can be met while the last pieces still fly.
    --itemsToOrderCount;
    // Lives on the stack, so score listeners may use it only during the addScore() call.
    const CombinationData bonus({.tokens = {&token}, .type = CombinationTypes::ORDER_ITEM});
    scoreManager.addScore(item.bonusScore(), &bonus);
    // The animation holds the address of an element of levelData->itemsToOrder, so that list must
    // not be resized while pieces fly.
    token.InitOrderAnimation(levelHud->getDropDownTargetPos(item.itemType()),
                             {this, &LevelProgressManager::orderItemAnimationComplete}, &item);
}

void LevelProgressManager::orderItemAnimationComplete(BasicToken* token, OrderItem* item) {
    onOrderItemRemoved(*item);
    // From here on the token's address may be collected again, for instance if a new piece comes
    // to use it.
    _itemsWaitngMoveToTarget.erase(token);
}
