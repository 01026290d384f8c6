/*
 * Tracks one goal of an order level by matching removed or merged pieces against the patterns of
 * its kind, and counts down what is missing.
 */
#include "level/data/OrderItem.h"

#include "pieces/tokens/BasicToken.h"

namespace {

/// Each piece takes the first element that it matches and that is still free.
bool meets(OrderItemTypes::Pattern free, const TokenList& tokens) {
    if (free.size() != tokens.size())
        return false;
    for (const BasicToken* token : tokens) {
        // The first match wins, so a pattern must list narrow elements before a wildcard: with the
        // wildcard first, a colour bomb would take it and leave a striped partner unmatched.
        const auto taken = std::find_if(free.begin(), free.end(), [token](const OrderItemData& element) {
            return element.check(token->tokenType(), token->color());
        });
        if (taken == free.end())
            return false;
        free.erase(taken);
    }
    return true;
}

} // namespace

OrderItem::OrderItem(int amount, int kind)
    : count(amount), _quantity(amount), _itemType(kind), _checkingItems(OrderItemTypes::getOrderItemDataBytype(kind)),
      _bonusScore(OrderItemTypes::getBonusScoreByType(kind)) {}

int OrderItem::getTokenType() const {
    // An unknown kind has no patterns, hence the -1.
    return _checkingItems.empty() ? -1 : _checkingItems.front().front().tokenType;
}

bool OrderItem::check(const TokenList& tokens) {
    for (const OrderItemTypes::Pattern& pattern : _checkingItems) {
        // One call lowers the quantity by one at most, even if a later pattern would match too.
        if (meets(pattern, tokens)) {
            --_quantity;
            return true;
        }
    }
    return false;
}
