/*
 * Blasts a circle around each of two foiled pieces and adds a foiled candy flagged as a big bomb
 * in each of their cells. Everything is set up in start, while the two pieces still wait for their
 * flight. The blast and the new candies share one delay, so they fall together.
 */
#include "pieces/merges/blasts/BigBombMergeProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/tokens/SolidToken.h"

TokenRemoveResult BigBombMergeProcessor::start() {
    constexpr float delay = 4 * LevelConfig::animationDuration;
    removeInitialTokens();

    TokenList victims;
    CombinationList scored;
    for (SolidToken* token : {&token1(), &token2()}) {
        const TokenList near =
            playField.GetTokensInsideCircle(token->tileX, token->tileY, LevelConfig::BIG_BOMB_RADIUS, true);
        victims.insert(victims.end(), near.begin(), near.end());
        scored.push_back(CombinationData({.tokens = {token}, .type = CombinationTypes::SUPER_FOILED}));
    }
    const TokenRemoveResult result =
        tokenRemover->RemoveTokens(victims, {.delay = delay, .removeAnimationType = RemoveAnimationType::EXPLOSION});
    // Of the remover's combinations only those of time bombs are scored; the blast itself counts
    // as one SUPER_FOILED entry per piece.
    std::copy_if(tokenRemover->combinations.begin(), tokenRemover->combinations.end(), std::back_inserter(scored),
                 [](const CombinationData& each) { return each.type == CombinationTypes::TIME_BOMB; });

    for (const SolidToken* token : {&token1(), &token2()}) {
        playField.AddToken(TokenTypes::FOILED_CANDY, token->tileX, token->tileY, token->color(), false, true,
                           {.delayBeforeAppear = delay, .bigBomb = true});
    }
    // One animation length before the blast: three lengths in, against four.
    playField.ShockWave(token2().tileX, token2().tileY, 1, delay - LevelConfig::animationDuration);

    scoreWithMerge(std::move(scored));
    awaitRemoval();
    return result;
}
