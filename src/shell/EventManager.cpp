/*
 * Empties every event of the bus in one call, which is also registered as a static reset.
 */
#include "shell/EventManager.h"

#include "platform/core/StaticReset.h"

namespace {
const StaticReset reset(EventManager::clear);
}

void EventManager::clear() {
    const auto clearAll = [](auto&... events) { (events.clear(), ...); };
    // Each event in the header needs its place here.
    clearAll(FreeSwitch, ExtraMoves, ExtraTime, UpdateBoostersButtons, BlockHud, BlockBoostersButtons, RemoveToken,
             BlockerRemoverActivated, ShareEpisodeComplete, OpenEpisode, NoAvailableMoves, TurnBombExplose, BlockMap,
             BlockPlayField, ShowBalance, BoosterCancelled);
}
