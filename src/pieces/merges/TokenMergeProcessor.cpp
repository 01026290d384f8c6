/*
 * Decides whether two pieces merge and runs the processor for that merge. getMergeResult looks the
 * pair up in a table and records the merge cell, which has to happen before the swap; mergeTokens
 * takes that result after the swap, builds the processor of the right kind and links its score and
 * completion to the callbacks here. The processor is held until it reports completion, and is let
 * go before the listeners are told.
 */
#include "pieces/merges/TokenMergeProcessor.h"

#include "pieces/merges/FishStripesMergeProcessor.h"
#include "pieces/merges/blasts/BigBombMergeProcessor.h"
#include "pieces/merges/blasts/BigCrossMergeProcessor.h"
#include "pieces/merges/blasts/CrossMergeProcessor.h"
#include "pieces/merges/colors/ColorBombMergeProcessor.h"
#include "pieces/merges/colors/KillEmAllMergeProcessor.h"
#include "pieces/merges/colors/MultiBombMergeProcessor.h"
#include "pieces/merges/colors/MultiStripesMergeProcessor.h"
#include "pieces/tokens/SolidToken.h"

namespace {

struct MergeRule {
    int type1;
    int type2;
    int mergeType;
};

/// A pair merges in either order.
constexpr MergeRule tokenPairs[] = {
    {TokenTypes::STRIPED_CANDY, TokenTypes::STRIPED_CANDY, MergeTypes::CROSS},
    {TokenTypes::STRIPED_CANDY, TokenTypes::FOILED_CANDY, MergeTypes::BIG_CROSS},
    {TokenTypes::FOILED_CANDY, TokenTypes::FOILED_CANDY, MergeTypes::BIG_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::STRIPED_CANDY, MergeTypes::MULTI_STRIPES},
    {TokenTypes::COLOR_BOMB, TokenTypes::FOILED_CANDY, MergeTypes::MULTI_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::COLOR_BOMB, MergeTypes::KILL_EM_ALL},
    {TokenTypes::COLOR_BOMB, TokenTypes::SIMPLE_CANDY, MergeTypes::COLOR_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::TIME_BOMB, MergeTypes::COLOR_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::EXTRA_TIME_CANDY, MergeTypes::COLOR_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::CHAMELEON_CANDY, MergeTypes::COLOR_BOMB},
    {TokenTypes::COLOR_BOMB, TokenTypes::MYSTERY_CANDY, MergeTypes::COLOR_BOMB},
    {TokenTypes::BLOCKER_REMOVER, TokenTypes::STRIPED_CANDY, MergeTypes::FISH_STRIPES},
    {TokenTypes::BLOCKER_REMOVER, TokenTypes::FOILED_CANDY, MergeTypes::FISH_FOILED},
    {TokenTypes::BLOCKER_REMOVER, TokenTypes::COLOR_BOMB, MergeTypes::FISH_COLOR_BOMB},
};

// The three blocker remover merges share one class, which reads the exact type from the merge
// result. An unlisted type, such as NONE, gives null.
std::shared_ptr<ConcreteMergeProcessor> makeProcessor(int mergeType, PlayField& playField) {
    switch (mergeType) {
    case MergeTypes::CROSS:
        return std::make_shared<CrossMergeProcessor>(playField);
    case MergeTypes::BIG_CROSS:
        return std::make_shared<BigCrossMergeProcessor>(playField);
    case MergeTypes::BIG_BOMB:
        return std::make_shared<BigBombMergeProcessor>(playField);
    case MergeTypes::MULTI_STRIPES:
        return std::make_shared<MultiStripesMergeProcessor>(playField);
    case MergeTypes::MULTI_BOMB:
        return std::make_shared<MultiBombMergeProcessor>(playField);
    case MergeTypes::KILL_EM_ALL:
        return std::make_shared<KillEmAllMergeProcessor>(playField);
    case MergeTypes::COLOR_BOMB:
        return std::make_shared<ColorBombMergeProcessor>(playField);
    case MergeTypes::FISH_STRIPES:
    case MergeTypes::FISH_FOILED:
    case MergeTypes::FISH_COLOR_BOMB:
        return std::make_shared<FishStripesMergeProcessor>(playField);
    default:
        return nullptr;
    }
}

} // namespace

std::optional<int> TokenMergeProcessor::mergeTypeOf(int type1, int type2) {
    // The first match wins, and no pair is listed twice. A striped candy with a colour bomb
    // matches the colour bomb's row the other way round and gives MULTI_STRIPES; two simple
    // candies match no row.
    for (const MergeRule& rule : tokenPairs)
        if ((rule.type1 == type1 && rule.type2 == type2) || (rule.type1 == type2 && rule.type2 == type1))
            return rule.mergeType;
    return std::nullopt;
}

std::optional<TokenMergeResult> TokenMergeProcessor::getMergeResult(SolidToken& token1, SolidToken& token2) {
    const std::optional<int> mergeType = mergeTypeOf(token1.tokenType(), token2.tokenType());
    // Tests whether a type was found, not its value: CROSS is 0 and is a real merge.
    if (!mergeType)
        return std::nullopt;
    // With token1 at (3, 4) and token2 at (4, 4) the merge cell is (4, 4), where token1 stands
    // after the swap.
    return TokenMergeResult{*mergeType, &token1, &token2, token2.tileX, token2.tileY};
}

std::optional<TokenRemoveResult> TokenMergeProcessor::mergeTokens(const TokenMergeResult& tokenMergeResult) {
    concreteProcessor = makeProcessor(tokenMergeResult.mergeType, playField);
    if (!concreteProcessor)
        return std::nullopt;
    concreteProcessor->onMergeComplete = {this, &TokenMergeProcessor::mergeCompleteHandler};
    concreteProcessor->onScore = {this, [this](const CombinationList& list) { onScore(list); }};
    // The merge may end in here, which sets concreteProcessor to null, so the member is not read
    // after the call.
    return concreteProcessor->mergeTokens(tokenMergeResult);
}

CombinationList TokenMergeProcessor::combinations() const {
    return concreteProcessor ? concreteProcessor->combinations() : CombinationList{};
}

void TokenMergeProcessor::mergeCompleteHandler(const TokenMergeResult& result) {
    // Cleared before the listeners run, so one of them can start the next merge. The local pointer
    // keeps the finished processor, whose callback is still running, until they return.
    const auto finished = std::exchange(concreteProcessor, nullptr);
    onTokensMergeComplete(result);
}
