/*
 * Makes up a level from a number by drawing from one random stream seeded with it. The constructor
 * does all the work, filling the layers of a level picture and its keys step by step, and the
 * finished picture is then turned into Json. The steps depend on their order: the type is set
 * first because later steps read it, moving blocks cut into the board already filled, and portals
 * look at whether there are moving blocks. Adding, removing or reordering a draw changes the
 * levels that numbers stand for.
 */
#include "autoplay/MixedLevel.h"

#include "board/model/Grid.h"
#include "level/data/LevelTypes.h"
#include "platform/core/Random.h"
#include "support/LevelPicture.h"

namespace {

constexpr int LAST = BOARD_SIZE - 1;

class Mixer {
public:
    explicit Mixer(int number) : _chance(number) {
        // Every layer starts at full size, so the later steps can write to any cell by index.
        for (Picture* layer : {&_level.board, &_level.colours, &_level.jelly, &_level.covers, &_level.spawners})
            *layer = Picture(BOARD_SIZE, std::string(BOARD_SIZE, '.'));
        // Number 307 gets lid 7 and type 2. As 150 is a multiple of 5, levels that share a lid
        // also share a type.
        _level.keys = {{"lid", number % 150}, {"type", number % 5}};
        addPieces();
        addSpawnersAndExits();
        if (percent(40))
            addMovingBlocks();
        if (percent(50))
            addPortals();
        addRules();
    }

    Json description() const { return _level.description(); }

private:
    // Both ends are included, whereas the stream's own upper bound is not.
    int between(int low, int high) { return _chance.range(low, high + 1); }
    // A share of 0 never succeeds and 100 always does, but either still uses up a draw.
    bool percent(int share) { return between(1, 100) <= share; }
    char oneOf(std::string_view characters) { return characters[between(0, static_cast<int>(characters.size()) - 1)]; }
    /// Often none, so that some levels are about one thing.
    int density(int most) { return percent(30) ? 0 : between(1, most); }

    void addPieces() {
        const int holes = density(15), specials = density(45), obstacles = density(20), covers = density(20);
        // A BREAK level always gets a jelly share of at least 20, while the other types may have
        // none.
        const int jelly = _level.keys["type"] == LevelTypes::BREAK ? between(20, 100) : density(40);
        // The braces build a string of two characters, possibly the same one twice; parentheses
        // would select the constructor that takes a count and a character.
        const std::string favourites{oneOf("-|F@SW"), oneOf("-|F@SW")};
        const std::string specialKinds = percent(50) ? favourites : "--||FF@SWTE";
        // A repeated letter is drawn more often: L fills 3 of the 12 places in the second list, a
        // quarter of the obstacles.
        const std::string obstacleKinds = _level.keys["type"] == LevelTypes::DROP_DOWN ? "X135CLL_ij" : "X12345CCLLL_";
        for (int y = 0; y < BOARD_SIZE; ++y) {
            for (int x = 0; x < BOARD_SIZE; ++x) {
                // Each share applies to what the earlier ones left. With holes 10, obstacles 20
                // and specials 25, about 10, 18 and 18 cells in 100 go to them and 54 stay plain.
                _level.board[y][x] = percent(holes)       ? '#'
                                     : percent(obstacles) ? oneOf(obstacleKinds)
                                     : percent(specials)  ? oneOf(specialKinds)
                                                          : 'o';
                _level.colours[y][x] = percent(10) ? oneOf("RYGB") : 'o';
                _level.jelly[y][x] = percent(jelly) ? oneOf("12") : '.';
                _level.covers[y][x] = percent(covers) ? oneOf("xm") : '.';
            }
        }
    }

    void addSpawnersAndExits() {
        const int canons = density(40);
        for (int x = 0; x < BOARD_SIZE; ++x) {
            _level.spawners[0][x] = percent(canons) ? oneOf("oiltabcdLTC.") : 'v';
            if (percent(15))
                _level.spawners[between(1, LAST)][x] = oneOf("vvo");
            // Written last, so an exit replaces a spawner placed on the same cell.
            if (_level.keys["type"] == LevelTypes::DROP_DOWN && percent(80))
                _level.spawners[percent(80) ? LAST : between(2, LAST)][x] = 'x';
        }
    }

    /// Each block has a lane of one or two rows to itself.
    void addMovingBlocks() {
        // Tops are at least 3 rows apart and blocks at most 2 high, which leaves a row between
        // lanes. As top stays below LAST, a second row still fits on the board.
        for (int top = between(1, 4), id = 0; top < LAST; top += between(3, 6), ++id) {
            const int width = between(2, 7), height = between(1, 2);
            const Json step = {{"t", "m"}, {"v1", between(1, 2)}, {"v2", 0}};
            const Json script = {step, percent(50) ? step : Json{{"t", "s"}, {"v1", between(1, 2)}}};
            for (int y = top; y < top + height; ++y) {
                // Clears the lane to the right of the block: width 3 keeps columns 0 to 2 and
                // turns the other six into holes.
                _level.board[y].replace(width, BOARD_SIZE, BOARD_SIZE - width, '#');
                for (int x = 0; x < width; ++x) {
                    // The top left cell carries the block's id, and the others name it as parent.
                    // At most three blocks fit, so ids stay at 0 to 2 and cannot meet the 100 that
                    // the others share.
                    const bool isMain = x == 0 && y == top;
                    _level.keys["movingTiles"].push_back({{"id", isMain ? id : 100},
                                                          {"parent", isMain ? -1 : id},
                                                          {"x", x},
                                                          {"y", y},
                                                          {"motion", script},
                                                          {"yoyo", percent(85)}});
                }
            }
        }
    }

    /// Portals lead downwards or, from the bottom row, to the top of a column that nothing leaves by a portal; so
    /// pieces cannot circle.
    void addPortals() {
        if (_level.keys.contains("movingTiles") || percent(50)) {
            for (int count = between(1, 5); count > 0; --count) {
                // Stopping at LAST - 1 leaves at least one lower row for the way out.
                const int y = between(0, LAST - 1);
                addPortal(between(0, LAST), y, between(0, LAST), between(y + 1, LAST));
            }
            return;
        }
        // A wall down column 4 parts the board, so that pieces pass from the left half to the
        // right only by portal: column 0 leads to column 5, and column 3 to column 8.
        for (std::string& row : _level.board)
            row[4] = '#';
        for (int x = 0; x < 4; ++x) {
            // Takes away the spawner where a portal now feeds the column, and whatever stood on
            // the cell of its entrance.
            _level.spawners[0][x + 5] = _level.spawners[LAST][x] = '.';
            addPortal(x, LAST, x + 5, 0);
        }
    }

    void addPortal(int inX, int inY, int outX, int outY) {
        _level.keys["portals"].push_back({{inX, inY, 13}, {outX, outY, 13}});
    }

    void addRules() {
        Json& keys = _level.keys;
        keys["numberOfColours"] = between(4, 6);
        keys["moveLimit"] = keys["type"] == LevelTypes::SCORE_TIME ? -1 : between(5, 30);
        keys["timeLimit"] = between(20, 60);
        keys["timeBombExplosionTurns"] = between(4, 30);
        // The first score is at most 100000, so the three always ascend.
        keys["scoreNeeded"] = {between(1, 100) * 1000, 200000, 400000};
        keys["ingredients"] = {between(1, 6), between(0, 6)};
        keys["numIngredientsOnScreen"] = between(1, 4);
        for (int orders = between(1, 3); orders > 0; --orders)
            keys["itemsToOrder"].push_back({{"itemType", between(1, 15)}, {"amount", between(1, 60)}});
        // Each of the three is decided by its own draw, so a level may have none of them or all.
        for (const std::string name : {"ingredient", "licorice", "timeBomb"}) {
            if (percent(35))
                keys.update({{name + "Spawn", between(1, 6)}, {name + "Max", between(0, 3)}});
        }
        if (percent(35))
            keys["extraTimeSpawn"] = between(50, 90);
        // Any oftener, or among fewer colours, what these two clear brings more of them without end.
        if (keys["numberOfColours"] >= 5 && percent(50))
            keys["blockerRemoverSpawn"] = between(20, 90);
        if (keys["numberOfColours"] >= 5 && percent(50))
            keys["stripedMakerSpawn"] = between(60, 100);
    }

    RandomStream _chance;
    LevelPicture _level;
};

} // namespace

Json mixedLevel(int number) {
    return Mixer(number).description();
}
