/*
 * Turns taps and swipes into swap attempts. Both pass through asSwappable, which turns away pieces
 * that are covered, switched off or no longer in their cell, and the swap itself is left to
 * MoveAttemptHandler. Two taps on neighbours act like a swipe, with the first piece kept as the
 * selection in between.
 */
#include "board/PlayField.h"

#include "level/ILevelState.h"
#include "pieces/tokens/SolidToken.h"

namespace {

Point offsetOf(SwipeDirection direction) {
    switch (direction) {
    case SwipeDirection::Up:
        return {0, -1};
    case SwipeDirection::Down:
        return {0, 1};
    case SwipeDirection::Left:
        return {-1, 0};
    case SwipeDirection::Right:
        break;
    }
    return {1, 0};
}

bool areNeighbors(Point a, Point b) {
    // Diagonal cells do not count: (2, 3) and (3, 4) are 2 apart.
    return std::abs(a.x - b.x) + std::abs(a.y - b.y) == 1;
}

} // namespace

void PlayField::SetElementsTouchEnabled(bool enabled) {
    // Only switching on can be refused; switching off works under a lock too.
    if (enabled && levelState->inputLocked())
        return;
    // Kept as well as passed on, since AddToken gives this value to pieces that arrive later.
    _elementsTouchEnabled = enabled;
    for (BasicToken* token : _tokens)
        token->touchEnabled = enabled;
}

bool PlayField::awaitsMove() const {
    return _elementsTouchEnabled && !TouchController::pause && touchController->touchEnabled() &&
           !levelState->inputLocked();
}

SolidToken* PlayField::asSwappable(BasicToken& token) const {
    return holds(token) && token.touchEnabled && !token.blocked() ? token.asSolid() : nullptr;
}

void PlayField::ObjectClicked(BasicToken& token) {
    SolidToken* tapped = asSwappable(token);
    if (!tapped)
        return;
    SolidToken* previous = _selectedToken;
    if (previous && areNeighbors(previous->cell(), tapped->cell())) {
        setSelectedToken(nullptr);
        // A tutorial may have switched the first piece off since it was tapped.
        if (asSwappable(*previous))
            previous->MoveAttemptHandler(tapped, levelState->ignoreMode);
    } else {
        // A second tap on the same piece clears the selection, and a tap farther away moves it
        // there.
        setSelectedToken(tapped == previous ? nullptr : tapped);
    }
}

void PlayField::ObjectMove(BasicToken& token, SwipeDirection dir) {
    SolidToken* swiped = asSwappable(token);
    const Point cell = token.cell() + offsetOf(dir);
    // The target need only be solid here; unlike the swiped piece, it is not checked for a cover
    // or for touch.
    SolidToken* target = getSolidToken(cell.x, cell.y);
    if (!swiped || !target)
        return;
    setSelectedToken(nullptr);
    swiped->MoveAttemptHandler(target, levelState->ignoreMode);
}

void PlayField::setSelectedToken(SolidToken* token) {
    // The new selection is stored before the old piece is reset. Passing the selected piece again
    // stops and restarts its animation.
    if (SolidToken* previous = std::exchange(_selectedToken, token))
        DeselectToken(*previous);
    if (token)
        SelectToken(*token);
}

void PlayField::SelectToken(SolidToken& token) {
    token.SetOverSortingLayer();
    token.StartSelectAnimation();
}

void PlayField::DeselectToken(SolidToken& token) {
    token.SetNormalSortingLayer();
    token.StopSelectAnim();
}
