#include "level/data/OrderItemTypes.h"

#include "board/model/TokenTypes.h"
#include "board/model/TokensColors.h"
#include "platform/core/Log.h"

namespace {

// One row of the table. The patterns are alternatives, and each must be met as a whole: a colour
// bomb order accepts a bomb with any partner or a bomb alone.
struct Kind {
    std::vector<OrderItemTypes::Pattern> patterns;
    int bonusScore;
    const char* textureKey;
    const char* hintId;
};

constexpr int ANY = -1;
constexpr OrderItemData anything{ANY, ANY};
constexpr OrderItemData striped{TokenTypes::STRIPED_CANDY, ANY};
constexpr OrderItemData foiled{TokenTypes::FOILED_CANDY, ANY};
constexpr OrderItemData colorBomb{TokenTypes::COLOR_BOMB, ANY};

constexpr OrderItemData candy(int color) {
    return {TokenTypes::SIMPLE_CANDY, color};
}

/// In the order of the kinds' codes.
const Kind KINDS[] = {
    {{{candy(TokensColors::RED)}}, 100, "01", "orderHintRed"},
    {{{candy(TokensColors::BLUE)}}, 100, "04", "orderHintBlue"},
    {{{candy(TokensColors::YELLOW)}}, 100, "05", "orderHintYellow"},
    {{{candy(TokensColors::ORANGE)}}, 100, "02", "orderHintOrange"},
    {{{candy(TokensColors::VIOLET)}}, 100, "03", "orderHintViolet"},
    {{{candy(TokensColors::GREEN)}}, 100, "00", "orderHintGreen"},
    {{{foiled}}, 5000, "LIB_foiledNeutral_", "orderHintFoiled"},
    {{{striped}}, 5000, "LIB_stripedNeutral_", "orderHintStriped"},
    {{{colorBomb, anything}, {colorBomb}}, 5000, "LIB_colorBombNeutral_", "orderHintColorBomb"},
    {{{striped, striped}}, 5000, "05", "orderHintCross"},
    {{{striped, foiled}}, 5000, "05", "orderHintBigCross"},
    {{{striped, colorBomb}}, 1000, "05", "orderHintMultiStripes"},
    {{{colorBomb, colorBomb}}, 1000, "05", "orderHintKillEmAll"},
    {{{foiled, colorBomb}}, 1000, "05", "orderHintMultiBomb"},
    {{{foiled, foiled}}, 5000, "05", "orderHintBigBomb"},
};

// Codes start at 1 and rows at 0, so kind 10 reads row 9, the pair of striped candies; a new kind
// needs its row at the matching place. The references returned point to static data and stay
// valid.
const Kind& lookUp(int kind, const char* warning = nullptr) {
    static const Kind unknown{{}, 0, "", ""};
    if (OrderItemTypes::isKnown(kind))
        return KINDS[kind - OrderItemTypes::SIMPLE_RED];
    if (warning)
        Log::warning("{}{}", warning, kind);
    return unknown;
}

int kindOfSpecial(int tokenType) {
    switch (tokenType) {
    case TokenTypes::STRIPED_CANDY:
        return OrderItemTypes::STRIPES;
    case TokenTypes::FOILED_CANDY:
        return OrderItemTypes::FOILED;
    // Merge rows hold only striped, foiled and colour bomb pieces, so what is left here is the
    // colour bomb. Another special in a merge would need its own case.
    default:
        return OrderItemTypes::COLOR_BOMB;
    }
}

} // namespace

bool OrderItemData::check(int pieceType, int pieceColor) const {
    // The wildcard type is tested first and ignores the colour. Below, a red simple candy element
    // accepts a red striped piece but not a blue one, while a striped element of any colour looks
    // at the type alone.
    if (tokenType == ANY)
        return true;
    if (color == ANY)
        return pieceType == tokenType;
    return pieceColor == color && (pieceType == tokenType || tokenType == TokenTypes::SIMPLE_CANDY);
}

std::vector<OrderItemTypes::Pattern> OrderItemTypes::getOrderItemDataBytype(int kind) {
    return lookUp(kind, "Отсутсвует ордер элемент с заданным типом ").patterns;
}

int OrderItemTypes::getBonusScoreByType(int kind) {
    return lookUp(kind, "Отсутсвуют бонусные очки для искомого элемента с типом ").bonusScore;
}

std::string OrderItemTypes::getTextureKeyByType(int kind) {
    return lookUp(kind, "Отсутсвует текстура для искомого элемента с типом ").textureKey;
}

std::string OrderItemTypes::getHintIdByType(int kind) {
    return lookUp(kind).hintId;
}

std::vector<std::string> OrderItemTypes::getIconsByType(int kind) {
    // Needed before the steps below: an unknown kind has no patterns, and front() on an empty
    // vector is undefined.
    if (!isKnown(kind))
        return {};
    if (kind < CROSS)
        return {getTextureKeyByType(kind)};
    std::vector<std::string> icons;
    // A merge is pictured by the icons of its pieces, not by its own texture key: kind 12 gives
    // the striped icon and then the colour bomb icon. Looping over the table row itself matters,
    // as front() of a returned copy would dangle.
    for (const OrderItemData& piece : lookUp(kind).patterns.front())
        icons.push_back(getTextureKeyByType(kindOfSpecial(piece.tokenType)));
    return icons;
}
