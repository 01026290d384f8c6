/*
 * Spreads chocolate by one cell in a turn that removed none. processTurn() compares the present
 * count with the one it kept from last time, picks a random candy beside a chocolate or a spawner,
 * and replaces it. When the board has no chocolate left, the spawners pause before they start it
 * again.
 */
#include "pieces/processors/GrowingBlockerProcessor.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "pieces/obstacles/BlockerSpawner.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"

namespace Match3Core::Processors {

namespace {

constexpr Point dirs[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
constexpr Point adjacentShifts[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

/// Time bombs go first, and special pieces only when no simple candy is in reach.
TokenList preferredAmong(const TokenList& candidates) {
    for (const int type : {TokenTypes::TIME_BOMB, TokenTypes::SIMPLE_CANDY}) {
        TokenList pool = candidates;
        std::erase_if(pool, [type](const BasicToken* token) { return token->tokenType() != type; });
        if (!pool.empty())
            return pool;
    }
    return candidates;
}

} // namespace

bool GrowingBlockerProcessor::processTurn() {
    complete = true;
    const TokenList chocolate = playField.GetTokensByType(TokenTypes::GROWING_IMMOVABLE_BLOCKER);
    const int countBefore = std::exchange(blockersCount, static_cast<int>(chocolate.size()));
    // The first call only records the count to compare with.
    if (std::exchange(firstTime, false))
        return false;

    // The turn that clears the last chocolate sets this to 0, the next makes it 1 and the spawners
    // still rest, and at 2 they may grow again.
    turnsWithoutChocolate = chocolate.empty() && countBefore != 0 ? 0 : turnsWithoutChocolate + 1;
    const bool spawnersRest = chocolate.empty() && turnsWithoutChocolate <= 1;
    if (blockersCount < countBefore || spawnersRest)
        return false;

    const TokenList pool = preferredAmong(findCandidates(chocolate));
    if (!pool.empty()) {
        growInto(pool[Random::range(0, static_cast<int>(pool.size()))]->cell());
        // Counts the new piece in. If 3 grow to 4 and one is then removed, 3 < 4 shows the loss.
        ++blockersCount;
    }
    return false;
}

TokenList GrowingBlockerProcessor::findCandidates(TokenList sources) const {
    const TokenList spawners = playField.GetTokensByType(TokenTypes::BLOCKER_SPAWNER);
    sources.insert(sources.end(), spawners.begin(), spawners.end());

    TokenList candidates;
    for (const BasicToken* source : sources) {
        for (const Point offset : dirs) {
            BasicToken* neighbor = playField.GetToken(source->tileX + offset.x, source->tileY + offset.y);
            // A candy that touches two sources is listed once, so its chance does not double.
            if (neighbor && neighbor->isFreeCandy() && std::count(candidates.begin(), candidates.end(), neighbor) == 0)
                candidates.push_back(neighbor);
        }
    }
    return candidates;
}

void GrowingBlockerProcessor::growInto(Point place) {
    float delay = 0;
    for (const Point offset : adjacentShifts) {
        if (auto* spawner = dynamic_cast<BlockerSpawner*>(playField.GetToken(place.x + offset.x, place.y + offset.y))) {
            // The offset runs from the new cell to the spawner, so it is negated: (0, -1) is
            // passed as (0, 1).
            spawner->startSpawnAnimation(-offset.x, -offset.y);
            // The chocolate waits for the spawner's effect; without a spawner beside it, it
            // appears at once.
            delay = 2 * LevelConfig::animationDuration;
            break;
        }
    }
    playField.RemoveTokenInTile(place.x, place.y, true, 0);
    playField.AddToken(TokenTypes::GROWING_IMMOVABLE_BLOCKER, place.x, place.y, TokensColors::NONE, false, false,
                       {.delayBeforeAppear = delay});
}

} // namespace Match3Core::Processors
