/*
 * Gives the program-wide settings, switches and counters their starting values, and registers that
 * step with StaticReset.
 */
#include "net/Register.h"

#include "platform/core/StaticReset.h"

namespace {
const StaticReset resetAtLaunch(Register::reset);
}

// The declarations in the struct carry no initial values, so a new field needs a line here to get
// its default.
void Register::reset() {
    useVirtualServer = true;

    clearAlmostCount = 2;
    dropDownAlmostCount = 1;
    scoreLeftAlmostPercent = 20;

    numberOfColors = 0;
    firstEnter = justLoggedIn = true;

    enableTutorials = ENABLE_TUTORIALS = true;
    local = false;
    SHOW_LEVEL_HUD = SHOW_TOKENS_HIGHLIGHT_TRAILS = enableRibbonEffects = true;

    TRACE_TOKEN_REMOVERS = false;
    activeTokenRemovers = rowRemoveId = combinationRemoveId = tokenRemoversCount = 0;
    checkTileCount = dropCallsCount = dropCalcTime = 0;
    foiledExplosionsCount = 0;
}
