/*
 * Reads moving tiles and their scripts from a level's JSON. A list reader passes each entry to the
 * reader for one object and drops null entries, while a missing required member throws and so ends
 * the whole read. Waits are written out here, so that whoever runs a script can take exactly one
 * step per turn.
 */
#include "board/tiles/MovingTileData.h"

#include "services/util/Utils.h"

namespace {

/// Longer than any level lasts, and short enough to write out turn by turn.
constexpr int MAX_WAIT_TURNS = 10000;

const Json& requiredMember(const Json& source, std::string_view key) {
    const Json* value = findMember(source, key);
    if (!value)
        throw FormatError(fmt::format("a moving tile lacks \"{}\"", key));
    return *value;
}

} // namespace

std::optional<MotionStepData> MotionStepData::fromObject(const Json& source) {
    if (source.is_null())
        return std::nullopt;
    const Json& value2 = member(source, "v2");
    return MotionStepData{.type = Utils::Text(requiredMember(source, "t")),
                          .value1 = Utils::Int(requiredMember(source, "v1")),
                          .value2 = value2.is_null() ? 0 : Utils::Int(value2)};
}

std::vector<MotionStepData> MotionStepData::vectorFromObjects(const Json& source) {
    std::vector<MotionStepData> script;
    if (!source.is_array())
        return script;
    for (const Json& entry : source) {
        const std::optional<MotionStepData> step = fromObject(entry);
        // A wait of 3 becomes three waits of 1. With 9998 steps already in the script the room is
        // 2, so a wait of 5 adds only 2. The room never falls below 1, which keeps the clamp's
        // bounds in order and lets a wait of zero or less still take one turn. Moves are not
        // limited.
        const int room = std::max(MAX_WAIT_TURNS - static_cast<int>(script.size()), 1);
        if (step && step->isWait())
            script.insert(script.end(), std::clamp(step->value1, 1, room), {step->type, 1, 0});
        else if (step)
            script.push_back(*step);
    }
    return script;
}

std::optional<MovingTileData> MovingTileData::fromObject(const Json& source) {
    if (source.is_null())
        return std::nullopt;
    // The member may be left out, which means false; a value of another type is refused.
    const Json* yoyo = findMember(source, "yoyo");
    if (yoyo && !yoyo->is_boolean())
        throw FormatError("a moving tile's \"yoyo\" is neither true nor false");
    return MovingTileData{.id = Utils::Int(member(source, "id")),
                          .x = Utils::Int(requiredMember(source, "x")),
                          .y = Utils::Int(requiredMember(source, "y")),
                          .parentId = Utils::Int(member(source, "parent")),
                          .motion = MotionStepData::vectorFromObjects(requiredMember(source, "motion")),
                          .yoyo = yoyo && yoyo->get<bool>()};
}

std::vector<MovingTileData> MovingTileData::vectorFromObjects(const Json& source) {
    std::vector<MovingTileData> tiles;
    if (!source.is_array())
        return tiles;
    for (const Json& entry : source)
        if (std::optional<MovingTileData> tile = fromObject(entry))
            tiles.push_back(std::move(*tile));
    return tiles;
}
