#pragma once

/// Which special piece a combination leaves, and where.
struct SuperTokenData {
    int tokenType = 0;
    int tileX = 0;
    int tileY = 0;
    int color = -1;
    /// A striped candy's direction: 1 horizontal, 0 vertical. -1 for the other kinds.
    int direction = -1;
};
