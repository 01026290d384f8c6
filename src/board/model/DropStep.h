#pragma once

#include <vector>

/// One step of a piece's fall: the cell it reaches, and when.
struct DropStep {
    int x = 0;
    int y = 0;
    int wave = 0;
    /// The piece leaves a portal entrance with this step.
    bool portal = false;
    bool visible = true;
};

using DropPath = std::vector<DropStep>;
