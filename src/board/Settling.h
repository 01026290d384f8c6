#pragma once

#include "board/model/Point.h"
#include "board/model/TokenList.h"

#include <optional>

class PlayField;

/// Works out one whole fall of the board, in waves in which every piece moves at most one cell. It changes the board's
/// cells at once and writes each piece's path for the animation.
class Settling {
public:
    explicit Settling(PlayField& playField) : _playField(playField) {}

    /// Answers the pieces that moved or were spawned, each once.
    std::vector<SolidToken*> run();

private:
    /// What lies upstream of an open cell, past any further open cells.
    struct Source {
        Point cell;
        /// The open cell that `cell` feeds.
        Point lastOpen;
        /// Where the way up first leaves the open cell's column.
        std::optional<Point> leavesColumnAt{};
        bool isLoop = false;
    };

    bool runWave();
    bool runPass();
    /// Answers the row above which the pass goes on.
    int fill(Point cell);
    Source findSource(Point cell) const;
    void fillDiagonally(Point cell);
    SolidToken* loosePieceAt(Point cell) const;
    void move(SolidToken& token, Point to);
    /// Whether the cell's spawner made a piece: a cell whose rules are not due stays open.
    bool spawn(Point cell);
    void noteStep(SolidToken& token);

    PlayField& _playField;
    std::vector<SolidToken*> _moved;
    int _wave = 0;
    bool _movedTokens = false;
    bool _metLoop = false;
};
