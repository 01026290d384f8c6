/*
 * Turns a map of filled cells into corner sprites under one container, so that a whole map can be
 * moved at once. Each sprite is picked by a code made from the four cells that meet at its corner,
 * and starts transparent until its `TileDisplay` fades it in. Draw order follows height on the
 * board and is worked out again after each move of the container.
 */
#include "board/tiles/TilesDisplay.h"

#include "board/tiles/TileDisplay.h"
#include "board/views/BoardViews.h"
#include "level/LevelConfig.h"

namespace {

/// The four cells around the top left corner of cell (x, y), clockwise from the top left one, in one bit each; with
/// checkers, in two bits that also give the cell's shade.
int cornerCode(const Grid<bool>& map, int x, int y, bool useCheckers) {
    const auto shade = [&](int column, int row) {
        if (!isOnBoard(column, row) || !map[row][column])
            return 0;
        return useCheckers && (column + row) % 2 == 0 ? 2 : 1;
    };
    int code = 0;
    // If only (x, y) is filled, the plain bits are 0, 0, 1, 0 and the code is 2. With checkers and
    // an even x + y, its shade 2 gives 00 00 10 00, which is 8.
    for (const int value : {shade(x - 1, y - 1), shade(x, y - 1), shade(x, y), shade(x - 1, y)})
        code = code << (useCheckers ? 2 : 1) | value;
    return code;
}

} // namespace

TilesDisplay::TilesDisplay(SceneObject& board) : _container(board.addChild("mapTilesContainer")) {}

void TilesDisplay::CreateMap(const Grid<bool>& mapData, bool useCheckers, bool movingTile) {
    constexpr float middle = BOARD_SIZE / 2.f;
    // A row of cells has one more corner than it has cells, hence `<=`. Code 0 means that no cell
    // around the corner is filled, and no sprite is made.
    for (int y = 0; y <= BOARD_SIZE; ++y) {
        for (int x = 0; x <= BOARD_SIZE; ++x) {
            if (const int code = cornerCode(mapData, x, y, useCheckers))
                _tiles.emplace_back(CreateTileDisplay((static_cast<float>(x) - middle) * LevelConfig::TILE_WIDTH,
                                                      (middle - static_cast<float>(y)) * LevelConfig::TILE_HEIGHT, code,
                                                      useCheckers, movingTile));
        }
    }
    SortTiles();
}

SpriteRenderer& TilesDisplay::CreateTileDisplay(float tX, float tY, int tileCode, bool useCheckers, bool movingTile) {
    SceneObject& tile = _container->addChild("mapTile", {tX, tY, 0});
    SpriteRenderer& renderer = addTileCorner(tile, tileCode, useCheckers, movingTile);
    renderer.color.a = 0;
    tile.add<TileDisplay>(renderer);
    return renderer;
}

void TilesDisplay::setContainerPosition(Vec3 position) {
    _container->setLocalPosition(position);
    SortTiles();
}

void TilesDisplay::SortTiles() {
    // The lower a tile stands, the higher its order: y = -1.5 gives 150 and y = 2 gives -200.
    for (const Ref<SpriteRenderer>& tile : _tiles)
        tile->sortingOrder = -static_cast<int>(tile->object().position().y * 100);
}
