#pragma once

#include <string>

/// A cell: x from left to right, y from top to bottom, negative y above the board.
struct Point {
    int x = 0;
    int y = 0;

    Point Clone() const { return *this; }
    void CopyFrom(Point point) { *this = point; }
    void SetTo(int newX, int newY) { *this = {newX, newY}; }
    std::string ToString() const { return "Point (" + std::to_string(x) + "," + std::to_string(y) + ")"; }

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

/// Right, left, down, up: the order in which the move search and the hint look around a cell.
inline constexpr Point NEIGHBOR_OFFSETS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
