/*
 * Builds the spawn rule of a piece type in layers and decides when it is due. fromObject starts
 * from the configured or built-in rule, sets the caller's counters, and lets the keys of the
 * source override the settings last. checkCanSpawn then compares the counter with the rate that
 * holds for the present number of pieces on the board.
 */
#include "board/spawning/TokenSpawnParams.h"

#include "board/model/TokenTypes.h"
#include "level/LevelConfig.h"
#include "services/util/Utils.h"

namespace {

// A number that reads as this gives way to the fallback, so a source key cannot set -1 itself.
constexpr int UNSET = -1;

/// The keys of one rule.
struct RuleSource {
    const Json& source;
    const std::string& name;

    const Json& value(const char* suffix) const { return member(source, name + suffix); }

    int number(const char* suffix, int fallback) const {
        const int read = Utils::Int(value(suffix));
        return read == UNSET ? fallback : read;
    }

    bool flag(const char* suffix, bool fallback) const {
        const Json& read = value(suffix);
        // Only a missing or null flag takes the fallback; a number or a string is an error.
        if (!read.is_null() && !read.is_boolean())
            throw FormatError(fmt::format("\"{}{}\" is neither true nor false", name, suffix));
        return read.is_null() ? fallback : read.get<bool>();
    }
};

TokenSpawnParams builtInRule(int tokenType, const std::string& name) {
    const RuleSource keys{LevelConfig::defaultSpawnSettings, name};
    return {.type = tokenType,
            .spawnRate = keys.number("Spawn", 0),
            .maxOnField = keys.number("Max", 0),
            .movesBased = keys.flag("MovesBased", false),
            .lowMovesBased = keys.flag("LowMovesBased", false),
            .lowSpawnRate = keys.number("LowSpawn", 1),
            .stopOnRemove = keys.flag("StopOnRemove", false)};
}

} // namespace

TokenSpawnParams TokenSpawnParams::fromObject(const Json& source, int tokenType, const std::string& paramName,
                                              int onField, int spawned, bool useClientDefaultValues) {
    const auto configured = LevelConfig::spawnSettings.find(tokenType);
    // A type that the configuration does not list falls back to the built-in table even for a
    // level.
    const bool useBuiltIn = useClientDefaultValues || configured == LevelConfig::spawnSettings.end();
    // The counting modes are never read from the source: they are always those of the built-in table.
    TokenSpawnParams rule = useBuiltIn ? builtInRule(tokenType, paramName) : configured->second;
    rule.onField = onField;
    rule.spawned = spawned;

    const RuleSource keys{source, paramName};
    if (!useClientDefaultValues) {
        // A level spawns only what it asks for.
        const Json& onScreen = member(source, "numIngredientsOnScreen");
        // With no "Spawn" or "Max" key, both stay 0. The threshold then counts as reached on an
        // empty board, the rate in force is 0, and checkCanSpawn refuses, whatever lowSpawnRate
        // was inherited.
        rule.spawnRate = 0;
        // This is only the fallback for ingredients: a "Max" key still replaces it below.
        rule.maxOnField = tokenType == TokenTypes::DROP_DOWN_TARGET && !onScreen.is_null() ? Utils::Int(onScreen) : 0;
        rule.stopOnRemove = keys.flag("StopOnRemove", rule.stopOnRemove);
    }
    rule.spawnRate = keys.number("Spawn", rule.spawnRate);
    rule.lowSpawnRate = keys.number("LowSpawn", rule.lowSpawnRate);
    rule.maxOnField = keys.number("Max", rule.maxOnField);
    return rule;
}

// The type is taken over along with the settings.
void TokenSpawnParams::CopyInitialData(const TokenSpawnParams& other) {
    TokenSpawnParams settings = other;
    settings.onField = onField;
    settings.spawned = spawned;
    *this = settings;
}

bool TokenSpawnParams::checkCanSpawn(int dropDownTargetsLeftNum, bool checkMode) const {
    if (type == TokenTypes::DROP_DOWN_TARGET && dropDownTargetsLeftNum <= 0)
        return false;
    // With a rate of 3 counted in pieces and `spawned` at 2, a check says yes (2 + 1) while a real
    // spawn says no, because Spawn has raised the counter beforehand. A piece is not a turn, so a
    // rate in turns gets nothing added.
    const int upcoming = checkMode && !currentMovesBased() ? 1 : 0;
    // A rate below 1 switches the type off, however high the counter is.
    return currentSpawnRate() >= 1 && spawned + upcoming >= currentSpawnRate();
}
