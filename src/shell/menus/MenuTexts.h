#pragma once

#include "level/progress/LevelObjective.h"

#include <string>

/// The phrases that several menus share.
namespace MenuTexts {

/// In the highlight colour.
std::string gold(const std::string& text);
/// "12 500".
std::string grouped(int number);
/// "Score: 12 500", which a line too short breaks after its key, and never inside the number.
std::string scoreLine(int score);
/// "Level 8" for the id 7.
std::string levelName(int lid);
/// The text `textId` with "5000 points" in its gap.
std::string withPoints(const std::string& textId, int points);
std::string goal(const LevelObjective& objective);

} // namespace MenuTexts
