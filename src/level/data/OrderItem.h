#pragma once

#include "board/model/TokenList.h"
#include "level/data/OrderItemTypes.h"

/// One goal of an order level: so many items of one kind.
class OrderItem {
public:
    OrderItem(int amount, int kind);

    /// The amount asked for.
    int count;

    /// The amount still missing.
    int quantity() const { return _quantity; }
    int itemType() const { return _itemType; }
    int bonusScore() const { return _bonusScore; }
    /// The type of the piece that the goal shows.
    int getTokenType() const;

    /// Do these pieces (one removed piece, or the two of a merge) meet the goal once? If so, one fewer is missing.
    bool check(const TokenList& tokens);

private:
    int _quantity;
    int _itemType;
    std::vector<OrderItemTypes::Pattern> _checkingItems;
    int _bonusScore;
};
