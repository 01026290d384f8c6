#pragma once

#include "board/model/Point.h"
#include "board/model/TokenList.h"
#include "board/tiles/MovingTileData.h"
#include "board/tiles/TilesDisplay.h"
#include "platform/core/Event.h"

class PlayField;

/// Tiles that move together by a script, one step a turn, and carry their pieces and clear targets.
class MovingBlock final : public Object {
public:
    /// The main tile comes first.
    MovingBlock(PlayField& playField, const std::vector<MovingTileData>& tilesData, bool useCheckers);

    /// Decides, before any of them moves, which blocks of the board another one keeps in place this turn.
    static void planTurn(const std::vector<std::unique_ptr<MovingBlock>>& blocks);
    /// Runs this turn's step, as planned. When the block moves (true) its old cells are emptied, and
    /// `onMoveComplete` follows.
    bool nextMove();
    /// Fills its new cells. Call it once every block has left its old ones.
    void updateData();

    /// Where its tiles stand, or will once it has moved.
    std::vector<Point> cells() const;

    Event<MovingBlock&> onMoveComplete;

private:
    static constexpr int FORWARD = 1;
    static constexpr int BACKWARD = -1;

    struct Tile {
        Point cell;
        // Its load, between `nextMove` and `updateData`.
        BasicToken* curToken = nullptr;
        ElementToClear* curClearTarget = nullptr;
    };

    /// The step that the script asks for now; none for a rest, or when the board or a static tile stops it.
    std::optional<Point> wantedShift() const;
    Point shiftOf(const MotionStepData& step) const;
    bool canMoveBy(Point shift) const;
    void lift(Tile& tile, Point shift);
    void slideTiles();
    void moveComplete(bool dispatch);

    PlayField& _playField;
    std::vector<Tile> _tiles;
    std::vector<MotionStepData> _motion;
    bool _yoyo;
    TilesDisplay _tilesDisplay;
    /// From its start position.
    Point _offset;
    int _currentMoveId = 0;
    int _moveDirection = FORWARD;
    bool _needUpdate = false;
    /// Another block keeps this one where it is in this turn.
    bool _blockedByBlock = false;
};
