#pragma once

#include "platform/core/Json.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace MotionStepType {
inline constexpr std::string_view STOP = "s";
inline constexpr std::string_view MOVE = "m";
} // namespace MotionStepType

/// One step of a block's script. Its readers throw FormatError, and read null as none.
struct MotionStepData {
    /// Anything but `STOP` moves.
    std::string type{};
    /// Cells to the right, or turns to wait.
    int value1 = 0;
    /// Cells down.
    int value2 = 0;

    bool isWait() const { return type == MotionStepType::STOP; }

    static std::optional<MotionStepData> fromObject(const Json& source);
    /// A wait of several turns becomes that many waits of one. What is not a list is an empty script.
    static std::vector<MotionStepData> vectorFromObjects(const Json& source);
};

/// One tile of a moving block, as the level describes it. Its readers throw FormatError, and read null as none.
struct MovingTileData {
    int id = -1;
    int x = 0;
    int y = 0;
    /// The `id` of the block's main tile; -1 for the main tile itself, whose script alone counts.
    int parentId = -1;
    std::vector<MotionStepData> motion{};
    bool yoyo = false;

    static std::optional<MovingTileData> fromObject(const Json& source);
    /// What is not a list gives no tiles.
    static std::vector<MovingTileData> vectorFromObjects(const Json& source);
};
