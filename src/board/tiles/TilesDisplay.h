#pragma once

#include "board/model/Grid.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

/// Draws a map of tiles with its frame: one sprite on each corner between cells, chosen by the four cells around it.
class TilesDisplay {
public:
    explicit TilesDisplay(SceneObject& board);

    void CreateMap(const Grid<bool>& mapData, bool useCheckers, bool movingTile);

    Vec3 containerPosition() const { return _container->localPosition(); }
    void setContainerPosition(Vec3 position);

private:
    SpriteRenderer& CreateTileDisplay(float tX, float tY, int tileCode, bool useCheckers, bool movingTile);
    void SortTiles();

    Ref<SceneObject> _container;
    std::vector<Ref<SpriteRenderer>> _tiles;
};
