/*
 * Starts the removal of pieces and waits for their animations by counting. Combinations, lists,
 * cells, rows and columns all end in `RemoveToken`, which asks the piece to go, raises
 * `_tokensLeftToRemove`, subscribes to the end of its animation and records what it scores.
 * `tokenRemovedHandler` lowers the count again and fires `onTokensRemoved` at zero. `Register`
 * holds counters shared between removers, so the steps up and down have to stay paired.
 */
#include "board/matching/TokenRemover.h"

#include "board/PlayField.h"
#include "board/model/VectorUtils.h"
#include "level/LevelConfig.h"
#include "net/Register.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/sound/SoundManager.h"

namespace {

// A cell three steps from the start waits 3 * 0.6 = 1.8 animation durations.
constexpr float SWEEP_DELAY_PER_CELL = 0.6f * LevelConfig::animationDuration;
/// A kind worth nothing of its own that raises no cascade, so that only the jelly bonus counts.
constexpr int JELLY_ALONE = CombinationTypes::TOKEN_BLOCKER_REMOVED;

Point cellOf(const SuperTokenData& superToken) {
    return {superToken.tileX, superToken.tileY};
}

std::optional<SuperTokenData> superTokenAt(Point cell, const std::vector<SuperTokenData>& superTokens) {
    // Searched from the back, so the last entry wins where two name the same cell.
    const auto found = std::find_if(superTokens.rbegin(), superTokens.rend(),
                                    [cell](const SuperTokenData& each) { return cellOf(each) == cell; });
    return found != superTokens.rend() ? std::optional(*found) : std::nullopt;
}

} // namespace

TokenRemover::TokenRemover() : _id(++Register::tokenRemoversCount) {}

TokenRemoveResult TokenRemover::RemoveCombinations(CombinationList& matched, float delay, float delayIncrement,
                                                   bool affectAdjacentReactors) {
    beginRemoval();
    const int pendingBefore = _tokensLeftToRemove;
    TokenRemoveResult sum;
    bool madeSuperToken = false;

    for (CombinationData& combination : matched) {
        const std::optional<SuperTokenData>& superToken = combination.superTokenData;
        const auto remove = [&](BasicToken* token, int slot, bool leavesSuperToken) {
            // The host alone gets the special piece, while the whole combination gets its cell as
            // the point to merge into.
            const auto result =
                RemoveToken(token, {.delay = delay + static_cast<float>(slot) * delayIncrement,
                                    .superToken = leavesSuperToken ? superToken : std::nullopt,
                                    .affectAdjacentReactors = affectAdjacentReactors,
                                    .mergeToPoint = superToken ? std::optional(cellOf(*superToken)) : std::nullopt});
            const int clearTargets = result ? result->clearTargetsRemoved : 0;
            combination.clearTargetsRemoved += clearTargets;
            sum.clearTargetsRemoved += clearTargets;
        };

        const TokenList& tokens = combination.tokens;
        const auto host = std::find_if(tokens.begin(), tokens.end(), [&](const BasicToken* token) {
            return superToken && token && token->cell() == cellOf(*superToken);
        });
        if (host != tokens.end())
            remove(*host, pendingBefore, true);
        // The slot is the number of removals started by this call, so a refused piece leaves no
        // gap. From idle, with no delay and an increment of 0.1, the host starts at 0 and the next
        // piece at 0.1; if the third refuses, the fourth takes its 0.2.
        for (auto token = tokens.begin(); token != tokens.end(); ++token)
            if (token != host)
                remove(*token, _tokensLeftToRemove - pendingBefore, false);
        madeSuperToken |= superToken.has_value();
    }

    // One sound for the whole call, the special one if at least one combination leaves a special
    // piece.
    playSound(madeSuperToken ? SoundType::SUPER_COMBINATION_DESTROY : SoundType::COMBINATION_DESTROY,
              {.volume = Random::range(0.5f, 1.f)});
    if (!tokensRemoved())
        _combinationRemoveId = ++Register::combinationRemoveId;
    return sum;
}

TokenRemoveResult TokenRemover::RemoveTokens(const TokenList& tokensToRemove, const RemoveTokensParams& params) {
    beginRemoval();
    TokenRemoveResult sum;
    for (BasicToken* token : VectorUtils::removeDublicatesFromVector(tokensToRemove)) {
        // This changes the piece itself, not just the hit it is about to take.
        if (SolidToken* solid = token->asSolid(); solid && params.ignoreImmuneToRemoval)
            solid->immuneToRemoval = false;
        // The slot counts removals still running from earlier calls too: with 3 running and an
        // increment of 0.1, the first piece starts 0.3 after `params.delay`.
        const RemoveParams hit{.delay = params.delay + static_cast<float>(_tokensLeftToRemove) * params.delayIncrement,
                               .removeFromMatrix = params.removeFromMatrix,
                               .superToken = superTokenAt(token->cell(), params.superTokens),
                               .affectAdjacentReactors = params.affectAdjacentReactors,
                               .removeClearTarget = params.removeClearTargets,
                               .scoreMultiplier = params.scoreMultiplier};
        if (const auto result = RemoveToken(token, hit, params.removeAnimationType))
            sum.clearTargetsRemoved += result->clearTargetsRemoved;
    }
    return sum;
}

TokenRemoveResult TokenRemover::RemoveTokensInTiles(const PlayField& playField, const std::vector<Point>& tiles,
                                                    const RemoveTokensParams& params) {
    TokenList tokens;
    for (const Point cell : tiles) {
        BasicToken* token = playField.GetToken(cell.x, cell.y);
        tokens.push_back(!token && params.removeClearTargets ? playField.GetElementToClear(cell.x, cell.y) : token);
    }
    return RemoveTokens(tokens, params);
}

std::optional<TokenRemoveResult> TokenRemover::RemoveRow(const PlayField& playField, int tileX, int tileY,
                                                         const RemoveLineParams& params) {
    return RemoveLine(playField, {tileX, tileY}, {1, 0}, params);
}

std::optional<TokenRemoveResult> TokenRemover::RemoveColumn(const PlayField& playField, int tileX, int tileY,
                                                            const RemoveLineParams& params) {
    return RemoveLine(playField, {tileX, tileY}, {0, 1}, params);
}

std::optional<TokenRemoveResult> TokenRemover::RemoveLine(const PlayField& playField, Point start, Point step,
                                                          const RemoveLineParams& params) {
    beginRemoval();
    const int pendingBefore = _tokensLeftToRemove;
    // Each arm ends by itself, at the edge of the board or at a stop; the other is not cut short.
    for (const Point direction : {step, Point{} - step}) {
        float distance = 1;
        for (Point cell = start + direction; isOnBoard(cell.x, cell.y); cell = cell + direction, ++distance)
            if (!RemoveRowTile(playField, cell, params.delay + SWEEP_DELAY_PER_CELL * distance, params))
                break;
    }
    if (!tokensRemoved())
        _rowRemoveId = ++Register::rowRemoveId;
    // A higher count means that at least one piece agreed to go. The result holds no jelly count;
    // the entries in `combinations` do.
    return _tokensLeftToRemove > pendingBefore ? std::optional(TokenRemoveResult{}) : std::nullopt;
}

bool TokenRemover::RemoveRowTile(const PlayField& playField, Point cell, float delay, const RemoveLineParams& params) {
    // The clear target gets a removal of its own further down, so the piece must not take it
    // along.
    RemoveParams hit{.delay = delay,
                     .affectAdjacentReactors = params.affectAdjacentReactors,
                     .removeClearTarget = false,
                     .scoreMultiplier = params.scoreMultiplier,
                     .removeOverheadElement = params.removeOverheadElement};
    ElementToClear* clearTarget = playField.GetElementToClear(cell.x, cell.y);
    if (BasicToken* token = playField.GetToken(cell.x, cell.y)) {
        const auto result = RemoveToken(token, hit);
        // A piece that stops the sweep still goes, but its clear target is spared. If it refuses,
        // the sweep passes on.
        if (result && token->stopsStriped())
            return false;
        if (!result || !result->canRemoveClearTarget)
            return true;
    }
    // The caller's choice is about the piece; the clear target is hit with this set in either
    // case. Where the cell has no target, `RemoveToken` turns the null away.
    hit.removeOverheadElement = true;
    RemoveToken(clearTarget, hit);
    return true;
}

void TokenRemover::beginRemoval() {
    // A call that joins a running removal keeps the entries, since `onTokensRemoved` comes once
    // for both.
    if (tokensRemoved())
        combinations.clear();
}

std::optional<TokenRemoveResult> TokenRemover::RemoveToken(BasicToken* token, const RemoveParams& hit,
                                                           RemoveAnimationType removeAnimationType) {
    if (!token)
        return std::nullopt;
    // Set before `Remove`, so that the piece has it when the removal begins.
    token->setRemoveAnimationType(removeAnimationType);
    std::optional<TokenRemoveResult> result = token->Remove(hit);
    // Leaving here keeps a refused piece out of the count, which would otherwise never return to
    // zero.
    if (!result)
        return std::nullopt;

    // Only the step from idle to busy counts this remover as active; the handler undoes it at
    // zero.
    if (_tokensLeftToRemove++ == 0)
        ++Register::activeTokenRemovers;
    token->onRemoveAnimationOver.add(this, &TokenRemover::tokenRemovedHandler);
    if (result->addsScore) {
        combinations.push_back(CombinationData::single(*token, hit.delay, hit.scoreMultiplier));
        combinations.back().clearTargetsRemoved = result->clearTargetsRemoved;
    } else if (result->clearTargetsRemoved > 0) {
        // A piece that scores itself leaves the jelly under it to the removal, which prices it as for any piece.
        combinations.push_back(CombinationData::single(*token, hit.delay, hit.scoreMultiplier, JELLY_ALONE));
        combinations.back().clearTargetsRemoved = result->clearTargetsRemoved;
    }
    return result;
}

void TokenRemover::tokenRemovedHandler(BasicToken* token) {
    // Pieces are pooled and used again, so a handler left behind would count down for a later
    // removal that this remover may not have started.
    token->onRemoveAnimationOver.remove(this, &TokenRemover::tokenRemovedHandler);
    if (--_tokensLeftToRemove != 0)
        return;
    --Register::activeTokenRemovers;
    // Traced before the ids are reset, since the trace prints them.
    if (Register::TRACE_TOKEN_REMOVERS)
        traceCompletion();
    // Reset before the event: a listener may start the next removal, which sets ids of its own.
    _rowRemoveId = -1;
    _combinationRemoveId = -1;
    onTokensRemoved();
}

void TokenRemover::traceCompletion() const {
    std::string line =
        fmt::format("remover{} checkTokensRemoved activeTokenRemovers {}", _id, Register::activeTokenRemovers);
    if (_rowRemoveId != -1)
        line += fmt::format(" finish rowRemoveId {}", _rowRemoveId);
    if (_combinationRemoveId != -1)
        line += fmt::format(" finish combinationRemoveId {}", _combinationRemoveId);
    Log::info("{}", line);
    // Points out a removal whose end nobody is told of.
    if (!onTokensRemoved)
        Log::info("remover{} No onTokensRemoved!", _id);
}
