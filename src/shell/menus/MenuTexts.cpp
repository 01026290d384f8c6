/*
 * Builds menu phrases from localized texts, with numbers grouped by Utils::DivideString or put
 * into a placeholder of the text.
 */
#include "shell/menus/MenuTexts.h"

#include "platform/core/Strings.h"
#include "services/lang/LangManager.h"
#include "services/util/Utils.h"

namespace MenuTexts {

std::string gold(const std::string& text) {
    return "<color=#FFBA2DFF>" + text + "</color>";
}

std::string grouped(int number) {
    return Utils::DivideString(std::to_string(number));
}

std::string scoreLine(int score) {
    constexpr const char* NO_BREAK_SPACE = "\u00A0";
    // The ordinary space after the colon is the place where the line may break; the no-break
    // spaces hold the groups of digits together.
    return localized("levelHudScore") + ": " + Utils::DivideString(std::to_string(score), NO_BREAK_SPACE);
}

std::string levelName(int lid) {
    // Level ids count from 0 and the player's levels from 1.
    return localized("startGameMenuLevelText") + " " + std::to_string(lid + 1);
}

std::string withPoints(const std::string& textId, int points) {
    // The word is requested together with the number, so that its form can depend on the amount.
    const std::string amount = std::to_string(points) + " " + LangManager::instance().setWordNumber("point", points);
    return Strings::replaceAll(localized(textId), "%replaceArea%", amount);
}

std::string goal(const LevelObjective& objective) {
    switch (objective.type) {
    case LevelObjectiveTypes::SCORE:
        return withPoints("goalMenuScoreDesription", objective.amountNeeded);
    case LevelObjectiveTypes::CLEAR_JELLY:
        return localized("goalMenuJellyDesription");
    case LevelObjectiveTypes::DROP_DOWN_INGREDIENT:
        return localized("goalMenuIngredientDesription");
    case LevelObjectiveTypes::ORDER:
        return localized("goalMenuOrderDesription");
    // An objective of another type has no phrase and gives an empty string.
    default:
        return {};
    }
}

} // namespace MenuTexts
