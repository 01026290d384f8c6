#pragma once

#include "board/matching/CombinationData.h"
#include "board/matching/TokenRemoveResult.h"
#include "platform/core/Event.h"

class PlayField;
struct RemoveParams;

/// How a list of pieces is removed.
struct RemoveTokensParams {
    float delay = 0;
    bool removeFromMatrix = true;
    /// Each piece starts this much later than the one before.
    float delayIncrement = 0;
    std::vector<SuperTokenData> superTokens{};
    bool affectAdjacentReactors = true;
    bool ignoreImmuneToRemoval = false;
    bool removeClearTargets = true;
    int scoreMultiplier = 1;
    RemoveAnimationType removeAnimationType = RemoveAnimationType::STANDARD;
};

/// How a row or a column is swept.
struct RemoveLineParams {
    float delay = 0;
    bool affectAdjacentReactors = false;
    int scoreMultiplier = 1;
    bool removeOverheadElement = true;
};

/// Starts removals and counts their animations. After a call, `tokensRemoved()` says that nothing runs; otherwise
/// `onTokensRemoved` follows, once, also for calls that join in the meantime. Make it with std::make_shared.
class TokenRemover final : public Helper {
public:
    TokenRemover();

    /// Removes matched pieces, makes their special pieces, and adds the jelly removed to each combination.
    TokenRemoveResult RemoveCombinations(CombinationList& matched, float delay = 0, float delayIncrement = 0,
                                         bool affectAdjacentReactors = true);
    TokenRemoveResult RemoveTokens(const TokenList& tokensToRemove, const RemoveTokensParams& params = {});
    /// An empty cell gives its clear target instead, with `removeClearTargets`.
    TokenRemoveResult RemoveTokensInTiles(const PlayField& playField, const std::vector<Point>& tiles,
                                          const RemoveTokensParams& params = {});
    /// These sweep outwards from a cell, which they spare. None when they removed nothing.
    std::optional<TokenRemoveResult> RemoveRow(const PlayField& playField, int tileX, int tileY,
                                               const RemoveLineParams& params = {});
    std::optional<TokenRemoveResult> RemoveColumn(const PlayField& playField, int tileX, int tileY,
                                                  const RemoveLineParams& params = {});

    /// One piece, which adds to `combinations` as they stand. None for null and for a piece that refuses.
    std::optional<TokenRemoveResult>
    RemoveToken(BasicToken* token, const RemoveParams& hit,
                RemoveAnimationType removeAnimationType = RemoveAnimationType::STANDARD);

    bool tokensRemoved() const { return _tokensLeftToRemove == 0; }

    Event<> onTokensRemoved;
    /// One for each scoring removal since the remover was last idle. Of a piece that scores itself, it holds only the
    /// jelly that went with it.
    CombinationList combinations;

private:
    std::optional<TokenRemoveResult> RemoveLine(const PlayField& playField, Point start, Point step,
                                                const RemoveLineParams& params);
    /// False where the sweep stops.
    bool RemoveRowTile(const PlayField& playField, Point cell, float delay, const RemoveLineParams& params);
    void beginRemoval();
    void tokenRemovedHandler(BasicToken* token);
    void traceCompletion() const;

    int _id;
    int _tokensLeftToRemove = 0;
    int _combinationRemoveId = -1;
    int _rowRemoveId = -1;
};
