/*
 * Shows one goal's count and finds the pieces that serve it. A new count goes through UpdateCount,
 * waits out its delay and reaches showCount, which takes it only if it is lower than the shown
 * one. UpdateNeededCount skips that test, which makes it the way to set a starting value.
 */
#include "level/hud/TaskItem.h"

#include "board/PlayField.h"
#include "level/data/OrderItemTypes.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Log.h"
#include "platform/motion/Animator.h"
#include "platform/ui/Text.h"

namespace {

TokenList piecesOfOrder(const PlayField& board, int kind) {
    // The last pattern is the one without a wildcard.
    const OrderItemTypes::Pattern pattern = OrderItemTypes::getOrderItemDataBytype(kind).back();
    TokenList pieces;
    for (SolidToken* piece : board.GetAllSolidTokens()) {
        const auto serves = [piece](const OrderItemData& wanted) {
            return wanted.check(piece->tokenType(), piece->color());
        };
        // One matching entry of the pattern is enough for a piece to glow.
        if (std::any_of(pattern.begin(), pattern.end(), serves))
            pieces.push_back(piece);
    }
    return pieces;
}

} // namespace

void TaskItem::UpdateCount(int value, float delay) {
    invoke(delay, [this, value] { showCount(value); });
}

void TaskItem::showCount(int value) {
    // Goals only count down, but updates with different delays can overtake one another.
    if (value >= shown)
        return;
    // If 5 is shown and 3 arrives before a delayed 4, the text goes to 3 and the 4 is dropped
    // above.
    UpdateNeededCount(value);
    // Either the number or the mark is visible, not both.
    count->object().setActive(value > 0);
    complete->setActive(value <= 0);
    anim->setTrigger(AnimationTriggerType::UpdateCount);
}

void TaskItem::UpdateNeededCount(int value) {
    shown = value;
    count->text = std::to_string(value);
}

void TaskItem::HighlightTargets() {
    if (!playField) {
        Log::warning("PLAY FIELD OBJECT IS NULL");
        return;
    }
    playField->StopShowHint();
    const TokenList targets = taskType == TaskType::ClearElements ? playField->GetTokensToClear()
                              : taskType == TaskType::DropDown
                                  ? playField->GetTokensByType(TokenTypes::DROP_DOWN_TARGET)
                                  : piecesOfOrder(*playField, itemId);
    for (BasicToken* target : targets)
        target->Illuminate();
}
