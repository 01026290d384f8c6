#pragma once

#include "platform/core/Json.h"

/// Rows of one layer of a board. Its top left character is cell (0, 0); what it leaves out is nothing.
using Picture = std::vector<std::string>;

/// A level, drawn. The characters are those of the level files (docs/levels.md), but for the first two here:
///
///     .  a filler: violet, orange and white on diagonals, so that fillers make no line and no move
///     #  no tile      _  an empty tile    o  any candy      R Y G B V O  a candy of that colour
///     - |  striped    F  foiled           @  colour bomb    S  blocker remover    W  striped maker
///     T  time bomb    E  extra time       i j  ingredients
///     X  fixed blocker    1-5  layered blocker    C  chocolate    L  licorice
struct LevelPicture {
    Picture board{};
    /// Of the special pieces; red where it says nothing.
    Picture colours{};
    /// 1 or 2 layers.
    Picture jelly{};
    /// x a cage, m marmalade.
    Picture covers{};
    /// v an ordinary spawner; o i l t a b c d L T C as in the level files; x an exit. Without any, nothing refills.
    Picture spawners{};
    /// Keys that replace those of the default: a score level of 30 moves, 6 colours and stars at 1000, 2000 and 3000.
    Json keys = Json::object();
    /// Adds four tiles that hold a move, at the right of the bottom row, so that a small board is never dead. A board
    /// of more than seven rows has no room for them.
    bool spareMove = true;

    /// In the server's form.
    Json description() const;
};
