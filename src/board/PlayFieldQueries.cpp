/*
 * Answers questions about the board: which pieces it holds by color, type, place or distance, and
 * which ones a removal should take. The lists by color and type start from GetAllTokens, which
 * walks the cell matrix, and are then narrowed. They are fresh vectors of pointers, so a caller
 * may change the board while looping over one. ShockWave acts on the pieces rather than reporting
 * them, and it walks _tokens instead of the matrix.
 */
#include "board/PlayField.h"

#include "level/LevelConfig.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"

namespace {

constexpr float PICK_RADIUS = 0.5f;
constexpr float SHOCK_WAVE_ELEVATION = 60;

/// The first and the last entry are half as likely as the others.
template <typename T>
T takeAtRandom(std::vector<T>& list) {
    // The list must not be empty, because size() - 1 would wrap around. With three entries the
    // random value is scaled to 0..2 and rounded, so the middle entry gets the range from 0.25 to
    // 0.75 and the outer ones a quarter each.
    const auto entry = list.begin() + math::roundToInt(Random::value() * static_cast<float>(list.size() - 1));
    const T taken = *entry;
    list.erase(entry);
    return taken;
}

template <typename T>
T* nearestTo(Vec3 position, const std::vector<T*>& candidates) {
    const auto distanceOf = [position](const T* token) {
        // Only x and y count, so a piece's depth in the scene does not affect the pick.
        return glm::distance(Vec2(token->object().position()), Vec2(position));
    };
    const auto nearest = std::min_element(candidates.begin(), candidates.end(),
                                          [&](const T* a, const T* b) { return distanceOf(a) < distanceOf(b); });
    return nearest != candidates.end() && distanceOf(*nearest) <= PICK_RADIUS ? *nearest : nullptr;
}

float cellDistance(Point a, Point b) {
    return glm::length(Vec2(a.x - b.x, a.y - b.y));
}

} // namespace

TokenList PlayField::GetAllTokens(bool randomize) const {
    TokenList all;
    all.reserve(BOARD_SIZE * BOARD_SIZE);
    for (BasicToken* token : _tokensMatrix)
        if (token)
            all.insert(randomize ? all.begin() + Random::range(0, static_cast<int>(all.size()) - 1) : all.end(), token);
    return all;
}

std::vector<SolidToken*> PlayField::GetAllSolidTokens() const {
    std::vector<SolidToken*> solids;
    for (BasicToken* token : GetAllTokens())
        if (SolidToken* solid = token->asSolid())
            solids.push_back(solid);
    return solids;
}

std::vector<SolidToken*> PlayField::GetColoredTokens() const {
    std::vector<SolidToken*> colored = GetAllSolidTokens();
    std::erase_if(colored, [](const SolidToken* token) {
        return token->tileY < 0 || token->blocked() || token->color() == TokensColors::NONE;
    });
    return colored;
}

// Blocked pieces of the color are included, unlike in GetColoredTokens, but pieces whose object is
// inactive are not.
TokenList PlayField::GetTokensByColor(int color) const {
    TokenList found = GetAllTokens();
    std::erase_if(found, [color](BasicToken* token) {
        return !token->asSolid() || token->color() != color || !token->object().activeSelf();
    });
    return found;
}

TokenList PlayField::GetTokensByType(int tokenType, TokenFilter filter) const {
    TokenList found = GetAllTokens();
    std::erase_if(found, [=](const BasicToken* token) {
        // For BLOCKED the comparison asks for blocked() to be true, and for the remaining filter
        // value it asks for false.
        const bool passes = filter == TokenFilter::ANY || token->blocked() == (filter == TokenFilter::BLOCKED);
        return token->tokenType() != tokenType || !passes;
    });
    return found;
}

std::vector<ElementToClear*> PlayField::GetAllClearTargets() const {
    std::vector<ElementToClear*> targets;
    for (const auto& row : _clearTargetsMatrix)
        std::copy_if(row.begin(), row.end(), std::back_inserter(targets), std::identity());
    return targets;
}

TokenList PlayField::GetTokensToClear() const {
    const std::vector<ElementToClear*> targets = GetAllClearTargets();
    return {targets.begin(), targets.end()};
}

int PlayField::numDropDownTargets() const {
    return static_cast<int>(std::count_if(_tokens.begin(), _tokens.end(), [](const BasicToken* token) {
        return token->tokenType() == TokenTypes::DROP_DOWN_TARGET;
    }));
}

// Fills the list in order of preference: pieces lying on jelly, bare jelly, obstacles and blocked
// pieces, then free pieces. With a count of 3 and two jellies, one of them under a candy, it takes
// the candy, the bare jelly and one obstacle. The result is shorter than count when the board runs
// out.
TokenList PlayField::GetJellyToRemove(int count) const {
    TokenList taken;
    const auto takeFrom = [&](TokenList candidates, const auto& targetOf) {
        // A candidate whose target is null is used up without counting, so the loop ends even if
        // nothing fits.
        while (std::ssize(taken) < count && !candidates.empty())
            if (BasicToken* target = targetOf(takeAtRandom(candidates)))
                taken.push_back(target);
    };
    const auto pieceOn = [this](BasicToken* jelly) { return GetToken(jelly->tileX, jelly->tileY); };
    takeFrom(GetTokensToClear(), pieceOn);
    takeFrom(GetTokensToClear(), [&](BasicToken* jelly) { return pieceOn(jelly) ? nullptr : jelly; });

    TokenList obstacles;
    for (const int type : {TokenTypes::IMMOVABLE_BLOCKER, TokenTypes::MOVABLE_BLOCKER,
                           TokenTypes::GROWING_IMMOVABLE_BLOCKER, TokenTypes::MULTI_IMMOVABLE_BLOCKER}) {
        const TokenList blockers = GetTokensByType(type);
        obstacles.insert(obstacles.end(), blockers.begin(), blockers.end());
    }
    TokenList uncovered;
    for (SolidToken* token : GetAllSolidTokens())
        (token->blocked() ? obstacles : uncovered).push_back(token);

    // Pieces on jelly may already be in the list, and they would be taken twice if they stayed
    // among the later candidates.
    const auto isTaken = [&](BasicToken* token) { return std::find(taken.begin(), taken.end(), token) != taken.end(); };
    std::erase_if(obstacles, isTaken);
    std::erase_if(uncovered, isTaken);
    takeFrom(obstacles, std::identity());
    takeFrom(uncovered, std::identity());
    return taken;
}

int PlayField::FindColor(ColorSearchTypes searchType) const {
    std::array<int, TokensColors::COUNT> counts{};
    for (const SolidToken* token : GetAllSolidTokens())
        if (token->color() != TokensColors::NONE)
            ++counts.at(token->color());
    // Both searches return the first of equal counts, so the lowest color index wins a tie.
    const auto best = searchType == ColorSearchTypes::MOST_OFTEN ? std::max_element(counts.begin(), counts.end())
                                                                 : std::min_element(counts.begin(), counts.end());
    return static_cast<int>(best - counts.begin());
}

BasicToken* PlayField::GetTokenByCoord(Vec3 position) const {
    return nearestTo(position, GetAllTokens());
}

ElementToClear* PlayField::GetElementToClearByCoords(Vec3 position) const {
    return nearestTo(position, GetAllClearTargets());
}

// The distance is rounded before the comparison, which makes the circle fuller. For r = 2 the
// offset (2, 1) is 2.24 away, rounds to 2 and is in, while (2, 2) is 2.83 away, rounds to 3 and is
// out: a 5 by 5 square without its corners. Cells are not clipped to the board, so coordinates can
// be negative near an edge.
std::vector<Point> PlayField::GetTilesInsideCircle(int centerX, int centerY, float r) {
    const auto along = [r](int center, int step) {
        return static_cast<int>(static_cast<float>(center) - r + static_cast<float>(step));
    };
    const int steps = static_cast<int>(2 * r);
    std::vector<Point> cells;
    for (int j = 0; j <= steps; ++j) {
        for (int i = 0; i <= steps; ++i) {
            const Point cell{along(centerX, i), along(centerY, j)};
            if (static_cast<float>(math::roundToInt(cellDistance(cell, {centerX, centerY}))) <= r)
                cells.push_back(cell);
        }
    }
    return cells;
}

TokenList PlayField::GetTokensInsideCircle(int centerX, int centerY, int r, bool addElementsToClear) const {
    TokenList found;
    for (const Point cell : GetTilesInsideCircle(centerX, centerY, static_cast<float>(r))) {
        // A cell can add two entries, its piece first and then the jelly under it.
        if (BasicToken* token = GetToken(cell.x, cell.y))
            found.push_back(token);
        if (ElementToClear* jelly = GetElementToClear(cell.x, cell.y); jelly && addElementsToClear)
            found.push_back(jelly);
    }
    return found;
}

// The radius is a share of the distance to the farthest piece, not a number of cells. With the
// farthest piece 8 cells away and a radius of 0.5 the wave reaches 4 cells; a piece 2 cells away
// then has a share of 0.5, jumps half the full height and starts two animation durations after the
// delay.
void PlayField::ShockWave(int tileX, int tileY, float radius, float delay) {
    const auto distanceOf = [=](const BasicToken* token) { return cellDistance(token->cell(), {tileX, tileY}); };
    float farthest = 0;
    for (const BasicToken* token : _tokens)
        farthest = std::max(farthest, distanceOf(token));
    const float reach = farthest * radius;
    // The reach is zero when there are no pieces or the only ones sit at the center, and the
    // division below needs it positive.
    if (reach <= 0)
        return;

    for (BasicToken* token : _tokens) {
        const float share = distanceOf(token) / reach;
        if (share <= 1 && token->object().activeSelf())
            token->Jump((1 - share) * SHOCK_WAVE_ELEVATION, delay + share * 4 * LevelConfig::animationDuration);
    }
}
