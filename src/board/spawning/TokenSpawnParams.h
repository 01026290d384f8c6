#pragma once

#include "platform/core/Json.h"

#include <string>

/// The spawn rule of one piece type: one rate below a threshold of such pieces on the board and another at or above
/// it, each counted in turns or in spawned pieces. The threshold is no cap.
struct TokenSpawnParams {
    int type = 0;
    int spawnRate = 0;
    /// The threshold; negative for none.
    int maxOnField = 0;
    int onField = 0;
    /// Turns or pieces since the type was last spawned.
    int spawned = 0;
    bool movesBased = false;
    bool lowMovesBased = false;
    int lowSpawnRate = 1;
    bool stopOnRemove = false;

    /// Reads the keys that begin with `paramName`; a malformed one throws FormatError. With `useClientDefaultValues`,
    /// what is missing comes from the built-in table, otherwise from the configuration's rule.
    static TokenSpawnParams fromObject(const Json& source, int tokenType, const std::string& paramName, int onField,
                                       int spawned, bool useClientDefaultValues);

    TokenSpawnParams Clone() const { return *this; }
    /// Takes the settings of another rule and keeps the counters.
    void CopyInitialData(const TokenSpawnParams& other);

    bool maxReached() const { return maxOnField < 0 || onField >= maxOnField; }
    int currentSpawnRate() const { return maxReached() ? spawnRate : lowSpawnRate; }
    bool currentMovesBased() const { return maxReached() ? movesBased : lowMovesBased; }
    /// In `checkMode` the piece about to be made already counts.
    bool checkCanSpawn(int dropDownTargetsLeftNum, bool checkMode) const;
};
