/*
 * Turns the character layers of a drawn level into the JSON form of a level. For each cell of a
 * square of BOARD_SIZE, the characters at the same position in the layers go through the legends,
 * and the resulting codes are packed into one integer. Layers may be shorter than the board or
 * have ragged rows, because a missing character reads as '#'. The picture's own keys are merged
 * last, so they win over the defaults.
 */
#include "support/LevelPicture.h"

#include "board/model/Grid.h"
#include "board/model/PlayFieldCodes.h"
#include "level/data/LevelTypes.h"

namespace {

using namespace PlayFieldCodes;
using Legend = std::map<char, int>;

const Legend PIECES = {{'_', NO_TOKEN},
                       {'X', IMMOVABLE_BLOCKER},
                       {'L', MOVABLE_BLOCKER},
                       {'T', COLORED_GAME_OVER_TIMER},
                       {'1', SINGLE_IMMOVABLE_BLOCKER},
                       {'2', DOUBLE_IMMOVABLE_BLOCKER},
                       {'3', TRIPLE_IMMOVABLE_BLOCKER},
                       {'4', QUAD_IMMOVABLE_BLOCKER},
                       {'5', QUINT_IMMOVABLE_BLOCKER},
                       {'-', STRIPED_HORIZONTAL},
                       {'|', STRIPED_VERTICAL},
                       {'@', COLOR_BOMB},
                       {'F', FOILED},
                       {'S', BLOCKER_REMOVER},
                       {'E', EXTRA_TIME_CANDY},
                       {'W', STRIPED_MAKER},
                       {'C', GROWING_IMMOVABLE_BLOCKER},
                       {'i', DROP_DOWN_TARGET0},
                       {'j', DROP_DOWN_TARGET1}};
const Legend COLOURS = {{'R', 1}, {'Y', 2}, {'G', 3}, {'B', 4}, {'V', 5}, {'O', 6}, {'o', 0}};
const Legend JELLY = {{'1', CLEAR_TARGET_SINGLE}, {'2', CLEAR_TARGET_DOUBLE}};
const Legend COVERS = {{'x', TOKEN_BLOCKER}, {'m', MARMELADE}};
const Legend SPAWNERS = {{'v', TOKEN_SPAWNER},    {'x', DROP_DOWN_EXIT},   {'o', CANDY_CANON_S},
                         {'i', CANDY_CANON_I},    {'l', CANDY_CANON_B},    {'t', CANDY_CANON_T},
                         {'a', CANDY_CANON_IB},   {'b', CANDY_CANON_IT},   {'c', CANDY_CANON_BT},
                         {'d', CANDY_CANON_ITB},  {'L', CANDY_CANON_B_NS}, {'T', CANDY_CANON_T_NS},
                         {'C', CANDY_CANON_BT_NS}};

// Fillers use the codes 5, 6 and 7; 7 has no letter in COLOURS, so only a filler can produce it.
constexpr int FIRST_FILLER_COLOUR = 5;

char characterAt(const Picture& picture, int x, int y) {
    return y < std::ssize(picture) && x < std::ssize(picture[y]) ? picture[y][x] : '#';
}

int lookUp(const Legend& legend, char character, int fallback = 0) {
    const auto found = legend.find(character);
    return found != legend.end() ? found->second : fallback;
}

int cellCode(const LevelPicture& level, int x, int y) {
    const char piece = characterAt(level.board, x, y);
    // Without a tile the other layers are not read, so jelly, a cover or a spawner drawn there has
    // no effect.
    if (piece == '#')
        return NO_TILE;
    // Letters missing from PIECES, such as 'R' or '.', become a plain candy, and their colour is
    // settled below.
    const int token = lookUp(PIECES, piece, COLORED_TOKEN);
    int colour = 0;
    // Cells (0, 0), (1, 0) and (2, 0) get 5, 6 and 7, and (0, 1) gets 6, so side neighbours always
    // differ.
    if (piece == '.')
        colour = FIRST_FILLER_COLOUR + (x + y) % 3;
    else if (ArrayContains(COLORED_TOKEN_TYPES, token))
        colour = lookUp(COLOURS, token == COLORED_TOKEN ? piece : characterAt(level.colours, x, y), COLOURS.at('R'));
    // The token starts at bit 4, the colour at 12, jelly at 16, spawners at 20 and covers at 28. A
    // green candy thus adds 3 << 12, which is 12288.
    return STATIC_TILE | token << 4 | colour << 12 | lookUp(JELLY, characterAt(level.jelly, x, y)) << 16 |
           lookUp(SPAWNERS, characterAt(level.spawners, x, y)) << 20 |
           lookUp(COVERS, characterAt(level.covers, x, y)) << 28;
}

} // namespace

Json LevelPicture::description() const {
    LevelPicture drawn = *this;
    // The limit keeps at least one row without tiles between the drawing and the added row. In
    // that row, swapping the Y with the B on its right lines up three B.
    if (spareMove && board.size() < BOARD_SIZE - 1) {
        drawn.board.resize(BOARD_SIZE);
        drawn.board.back() = "#####BBYB";
    }
    Grid<int> codes{};
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x)
            codes[y][x] = cellCode(drawn, x, y);
    }

    Json level = {{"lid", 0},
                  {"version", 1},
                  {"episode", 0},
                  {"type", LevelTypes::SCORE_MOVES},
                  {"protocol", 1.1},
                  {"moveLimit", 30},
                  {"timeLimit", 0},
                  {"numberOfColours", 6},
                  {"scoreNeeded", {1000, 2000, 3000}},
                  {"timeBombExplosionTurns", 20},
                  {"playField", codes}};
    level.update(keys);
    return level;
}
