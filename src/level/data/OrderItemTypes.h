#pragma once

#include <string>
#include <vector>

/// One piece of an order's pattern; -1 stands for any type or any colour.
struct OrderItemData {
    int tokenType = -1;
    int color = -1;

    /// A simple candy of a colour is also met by a special piece of that colour.
    bool check(int pieceType, int pieceColor) const;
};

/// The things an order level can ask for: candies of a colour, special candies, and merges of two specials.
struct OrderItemTypes {
    static constexpr int SIMPLE_RED = 1;
    static constexpr int SIMPLE_BLUE = 2;
    static constexpr int SIMPLE_YELLOW = 3;
    static constexpr int SIMPLE_ORANGE = 4;
    static constexpr int SIMPLE_VIOLET = 5;
    static constexpr int SIMPLE_GREEN = 6;
    static constexpr int FOILED = 7;
    static constexpr int STRIPES = 8;
    static constexpr int COLOR_BOMB = 9;
    static constexpr int CROSS = 10;
    static constexpr int BIG_CROSS = 11;
    static constexpr int MULTI_STRIPES = 12;
    static constexpr int KILL_EM_ALL = 13;
    static constexpr int MULTI_BOMB = 14;
    static constexpr int BIG_BOMB = 15;

    using Pattern = std::vector<OrderItemData>;

    static bool isKnown(int kind) { return kind >= SIMPLE_RED && kind <= BIG_BOMB; }

    // An unknown kind gives an empty answer.
    static std::vector<Pattern> getOrderItemDataBytype(int kind);
    static int getBonusScoreByType(int kind);
    static std::string getTextureKeyByType(int kind);
    static std::string getHintIdByType(int kind);

    /// The icons that picture a kind: one, or for a merge the back one and then the front one.
    static std::vector<std::string> getIconsByType(int kind);
};
