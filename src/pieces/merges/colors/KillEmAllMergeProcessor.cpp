/*
 * Removes the pieces that GetAllTokens returns, one after another, and throws a pin at each if
 * ribbon effects are on. Pins and removals use the same step between pieces, so they stay paired.
 */
#include "pieces/merges/colors/KillEmAllMergeProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/tokens/SolidToken.h"
#include "shell/Managers.h"

TokenRemoveResult KillEmAllMergeProcessor::start() {
    constexpr float interval = 0.1f * LevelConfig::animationDuration;
    removeInitialTokens();

    const TokenList victims = playField.GetAllTokens(true);
    const TokenRemoveResult result = tokenRemover->RemoveTokens(victims, {.delay = 2.5f, .delayIncrement = interval});
    scoreWithMerge(tokenRemover->combinations);

    if (Register::enableRibbonEffects) {
        float delay = 0.5f;
        for (const BasicToken* victim : victims) {
            manager<EffectManager>().AddColorBombPin(token1().object().position(), victim->restingWorldPosition(),
                                                     victim->color(), delay);
            // Pins start at 0.5 and removals at 2.5 with equal steps, so each pin leaves 2 ahead
            // of its piece's removal.
            delay += interval;
        }
    }
    awaitRemoval();
    return result;
}
