#pragma once

#include "platform/core/Json.h"

/// The description of a made-up level that mixes pieces, covers, holes, spawners, portals and moving tiles far more
/// densely than any real one. A number always gives the same level.
Json mixedLevel(int number);
