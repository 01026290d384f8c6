/*
 * Names the values that the comics code shares: kinds of comics, characters, emotions and sides.
 */
#pragma once

namespace Match3Core::Menu::Comics {

namespace ComicsType {
constexpr const char* INTRO = "intro";
constexpr const char* FINAL = "final";
} // namespace ComicsType

namespace CharactersType {
enum : int { MERRY, TIRLY, GLOT, BEMBY, MERLIN, KING, DUCKS };
} // namespace CharactersType

namespace EmotionsType {
// With IDLE at -1, STANDART is 0 and SCARY is 5.
enum : int { IDLE = -1, STANDART, ENGRY, TIRED, HAPPY, MEDIATIVE, SCARY };
} // namespace EmotionsType

namespace PositionsType {
// `ComicsMenu::points` is indexed by these, so LEFT must stay 0.
enum : int { LEFT, RIGHT };
} // namespace PositionsType

} // namespace Match3Core::Menu::Comics

namespace ComicsType = Match3Core::Menu::Comics::ComicsType;
namespace EmotionsType = Match3Core::Menu::Comics::EmotionsType;
