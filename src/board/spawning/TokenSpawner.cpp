/*
 * Chooses the type, colour and ingredient kind of each piece that a spawn cell brings into play.
 * The constructor loads the level's rules, and addSpecSpawner gives a cell its queues, which must
 * happen before Spawn is called for it. Spawn advances the counters, takes the first type that is
 * due and colours it by a seeded balance of the colours seen so far. The board's added and removed
 * events keep the piece, colour and ingredient counts up to date, while onTurnMade advances the
 * counters kept in turns.
 */
#include "board/spawning/TokenSpawner.h"

#include "board/PlayField.h"
#include "board/TokenFactory.h"
#include "board/model/PlayFieldCodes.h"
#include "level/LevelConfig.h"
#include "level/data/LevelData.h"
#include "pieces/obstacles/DropDownTarget.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/core/Random.h"

#include <numeric>

namespace {

/// In the order in which they enter play as a level asks for more colours.
constexpr int COLOR_INDS[] = {TokensColors::RED,    TokensColors::YELLOW, TokensColors::GREEN, TokensColors::BLUE,
                              TokensColors::VIOLET, TokensColors::ORANGE, TokensColors::WHITE};

/// The pairs of cells that make a line of three with a cell.
constexpr std::pair<Point, Point> LINE_PAIRS[] = {{{-2, 0}, {-1, 0}}, {{-1, 0}, {1, 0}}, {{1, 0}, {2, 0}},
                                                  {{0, -2}, {0, -1}}, {{0, -1}, {0, 1}}, {{0, 1}, {0, 2}}};

constexpr int DEFAULT_EXPLOSION_TURNS = 9;
/// In one turn: about five boards full.
constexpr int PIECES_PER_SEED = 400;

bool hasColor(int tokenType) {
    using namespace PlayFieldCodes;
    return ArrayContains(COLORED_TOKEN_TYPES, getTokenCodeByTokenType(tokenType));
}

// Null means that the type has no rule in this table, and such a type is never chosen from it.
TokenSpawnParams* findRule(TokenSpawner::Rules& rules, int tokenType) {
    const auto found = rules.find(tokenType);
    return found != rules.end() ? &found->second : nullptr;
}

} // namespace

TokenSpawner::TokenSpawner(PlayField& playField, const Match3Core::Level::LevelData& levelData)
    : _playField(playField), _levelData(levelData), _dropDownTargetsLeft(levelData.ingrediends),
      _randomSeed1(levelData.randomSeed1), _randomSeed2(levelData.randomSeed2) {
    playField.onTokenAdded.add(this, &TokenSpawner::AddSpawnedToken);
    playField.onTokenRemoved.add(this, &TokenSpawner::tokenRemovedHandler);
    // Seeds given by the level are kept when they are long enough, so its colours follow the same
    // cycle each time.
    CreateSeeds(false);

    // A rule with a rate of 0 but a threshold of 1 or more still matters: below the threshold it
    // runs at lowSpawnRate.
    for (const auto& [type, rule] : levelData.tokensSpawnParams)
        if (rule.spawnRate > 0 || rule.maxOnField >= 1)
            AddSpecTokenSpawn(rule);
    // A negative threshold always counts as reached, so the rate of 1 holds. Spawn adds 1 before
    // it chooses, which makes this rule due at every request and the fallback for cells that list
    // simple candies.
    AddSpecTokenSpawn({.type = TokenTypes::SIMPLE_CANDY, .spawnRate = 1, .maxOnField = -1});
    if (!_specTokens.contains(TokenTypes::EXTRA_TIME_CANDY))
        AddSpecTokenSpawn(LevelConfig::spawnSettings.at(TokenTypes::EXTRA_TIME_CANDY));
}

void TokenSpawner::addSpecSpawner(int tileX, int tileY, SpawnerType spawnerType,
                                  const std::vector<int>& tokenTypesSpawnedInSpecSpawners) {
    _specSpawners[tileY][tileX] = SpawnerFactory::CreateSpawner(spawnerType, tokenTypesSpawnedInSpecSpawners);
    const ISpawner& spawner = *_specSpawners[tileY][tileX];
    if (spawner.conteinTokenType(TokenTypes::DROP_DOWN_TARGET))
        AddSpawnTile(tileX, tileY);
    // Types with a rule from the level keep it; the others get the configured one in the extra
    // table. A type that the configuration lacks makes at() throw.
    for (const int type : spawner.elementsQueue)
        if (!_specTokens.contains(type))
            AddSpecTokenSpawn(LevelConfig::spawnSettings.at(type), true);
}

void TokenSpawner::AddSpecTokenSpawn(TokenSpawnParams spawnParams, bool extraTokens) {
    // A type refused here has no rule, so getNewTokenType passes over it even where a cell lists
    // it.
    if ((spawnParams.type == TokenTypes::DROP_DOWN_TARGET && _levelData.type != LevelTypes::DROP_DOWN) ||
        (spawnParams.type == TokenTypes::EXTRA_TIME_CANDY && _levelData.type != LevelTypes::SCORE_TIME))
        return;
    // Pieces already on the board are counted once here; from then on the event handlers adjust
    // the number.
    spawnParams.onField = static_cast<int>(_playField.GetTokensByType(spawnParams.type).size());
    (extraTokens ? _extraTokensSpawnParams : _specTokens)[spawnParams.type] = spawnParams;
}

void TokenSpawner::onTurnMade() {
    // The count starts afresh, so new seeds are drawn only within a turn that brings 400 pieces.
    _spawnedThisTurn = 0;
    for (Rules* rules : {&_specTokens, &_extraTokensSpawnParams})
        for (auto& [type, rule] : *rules)
            rule.spawned += rule.movesBased;
}

SolidToken* TokenSpawner::Spawn(int tileX, int tileY, int dropIteration) {
    const ISpawner& spawner = *_specSpawners[tileY][tileX];
    const auto countPieceFor = [&](bool typesOfThisCell) {
        for (Rules* rules : {&_specTokens, &_extraTokensSpawnParams})
            for (auto& [type, rule] : *rules)
                rule.spawned += !rule.currentMovesBased() && spawner.conteinTokenType(type) == typesOfThisCell;
    };
    // The cell's own types are counted before the choice, even if nothing comes of it. A cell
    // without simple candies whose one rule has a rate of 3 pieces, starting from 0, stays idle
    // for two requests and delivers at the third.
    countPieceFor(true);
    const int type = chooseType(spawner);
    if (type == TokenTypes::NONE)
        return nullptr;
    // An idle cell is asked again at every pass. If that hurried on the other cells' special pieces, each of them
    // would bring the next, and the turn would never end.
    countPieceFor(false);
    // The colours follow a fixed cycle, so a cascade can come back to a board that it has had, and run for ever.
    if (++_spawnedThisTurn % PIECES_PER_SEED == 0)
        CreateSeeds(true);

    TokenParams param;
    param.masked = true;
    // A new bomb is counted down at the end of the very turn that brings it.
    const int turns = _levelData.timeBombExplosionTurns;
    // A level value of 5 gives 6 turns; a value below 1 gives the default as it stands.
    param.explosionTurns = turns >= 1 ? turns + 1 : DEFAULT_EXPLOSION_TURNS;
    // Coloured pieces move the cycle of kinds on as well, which makes the next ingredient's kind hard to foresee.
    if (hasColor(type) || type == TokenTypes::DROP_DOWN_TARGET)
        param.viewType = nextIngredientKind();
    // The row also selects the seed row, and lightestColor wraps it at BOARD_SIZE, so it may run
    // past the board as the drop iterations go up.
    const int color = hasColor(type) ? GenerateCandyColor(tileX, dropIteration + tileY + 1) : TokensColors::NONE;

    BasicToken* token = _playField.AddToken(type, tileX, tileY, color, false, false, param);
    // The piece is handed over hidden and fully transparent; the caller has to show it.
    token->visible = false;
    token->setAlpha(0);
    return token->asSolid();
}

// Boosters come first, then the cell's own elements, then the common types. Only the elements look
// in the extra table first.
int TokenSpawner::chooseType(const ISpawner& spawner) {
    int type = getNewTokenType(spawner.boostersQueue, _specTokens, _specTokens);
    if (type == TokenTypes::NONE)
        type = getNewTokenType(spawner.elementsQueue, _extraTokensSpawnParams, _specTokens);
    if (type == TokenTypes::NONE)
        type = getNewTokenType(spawner.commonElementsQueue, _specTokens, _specTokens);
    return type;
}

int TokenSpawner::getNewTokenType(const std::vector<int>& tokenTypes, Rules& primarySpawnParams,
                                  Rules& secondarySpawnParams, bool checkMode) {
    for (const int type : tokenTypes) {
        // Only one table is consulted for a type: the primary if it has a rule there, even when
        // that rule is not due.
        TokenSpawnParams* rule =
            findRule(primarySpawnParams.contains(type) ? primarySpawnParams : secondarySpawnParams, type);
        if (!rule || !_playField.tokenFactory->canMake(type))
            continue;
        // Ingredients are counted afresh, since the removal handler does not lower the count of an
        // extra rule.
        if (type == TokenTypes::DROP_DOWN_TARGET)
            rule->onField = static_cast<int>(_playField.GetTokensByType(type).size());
        if (rule->checkCanSpawn(dropDownTargetsLeftNum(), checkMode)) {
            // A check must leave the counter alone, or merely asking would put off the next real
            // spawn.
            if (!checkMode)
                rule->spawned = 0;
            return type;
        }
    }
    return TokenTypes::NONE;
}

// Steps on from the last kind to the next one still wanted. With {2, 0, 1} left and kind 0 last,
// it skips 1 and gives 2, then wraps to 0. The loop is bounded by the number of kinds, so it also
// ends when none is left. The amounts are lowered only in AddSpawnedToken.
int TokenSpawner::nextIngredientKind() {
    const int kinds = static_cast<int>(_dropDownTargetsLeft.size());
    int& kind = _lastSpawnedDropTargetViewType;
    for (int tried = 0; tried < kinds; ++tried) {
        kind = kind + 1 < kinds ? kind + 1 : 0;
        if (_dropDownTargetsLeft[kind] > 0)
            break;
    }
    return kind;
}

int TokenSpawner::dropDownTargetsLeftNum() const {
    // A kind can fall below zero when more pieces are added than were asked for. Clamping keeps
    // {2, -1, 1} at 3, so a surplus of one kind does not hide the need for another.
    return std::accumulate(_dropDownTargetsLeft.begin(), _dropDownTargetsLeft.end(), 0,
                           [](int sum, int left) { return sum + std::max(left, 0); });
}

void TokenSpawner::AddSpawnedToken(BasicToken* token) {
    const int type = token->tokenType();
    AddSpawnedColor(token->color());
    if (type == TokenTypes::DROP_DOWN_TARGET) {
        const int kind = static_cast<DropDownTarget*>(token)->viewType;
        // Ingredients that did not come through Spawn move the cycle on too.
        _lastSpawnedDropTargetViewType = kind;
        if (kind < std::ssize(_dropDownTargetsLeft))
            --_dropDownTargetsLeft[kind];
    }
    // Both tables are updated, because a type may have its rule in either.
    for (Rules* rules : {&_specTokens, &_extraTokensSpawnParams})
        if (TokenSpawnParams* rule = findRule(*rules, type))
            ++rule->onField;
}

void TokenSpawner::tokenRemovedHandler(BasicToken* token) {
    // An extra rule is never lowered: once its threshold is reached, it keeps to its regular rate.
    if (TokenSpawnParams* rule = findRule(_specTokens, token->tokenType()))
        --rule->onField;
}

int TokenSpawner::GenerateCandyColor(int tileX, int tileY, bool noCombinations, const std::vector<int>& forbiddenColors,
                                     const TileDataMatrix* colorsMatrix) const {
    // `forbiddenColors` counts only together with `noCombinations`; otherwise no colour is barred.
    const ColorSet forbidden =
        noCombinations ? colorsInLine({tileX, tileY}, forbiddenColors, colorsMatrix) : ColorSet{};
    return ColorIndToView(lightestColor(forbidden, tileY));
}

TokenSpawner::ColorSet TokenSpawner::colorsInLine(Point cell, const std::vector<int>& forbiddenColors,
                                                  const TileDataMatrix* colorsMatrix) const {
    ColorSet forbidden{};
    const auto forbid = [&](int index) {
        if (index >= 0)
            forbidden[index] = true;
    };
    for (const int color : forbiddenColors)
        forbid(ColorViewToInd(color));
    for (const auto& [first, second] : LINE_PAIRS) {
        const int index = colorIndexNear(cell, first, colorsMatrix);
        // Two equal neighbours would make three with this cell, so their colour is barred. Two
        // cells without a known colour are equal as well, at -1, which `forbid` ignores.
        if (index == colorIndexNear(cell, second, colorsMatrix))
            forbid(index);
    }
    return forbidden;
}

// Picks the allowed colour with the lowest sum of pieces seen and both seeds. With counts {4, 3,
// 5}, first seed {0, 2, 1} and row {1, 0, 0}, the weights are 5, 5 and 6: the tie goes to index 0,
// whose weight is then 6, so index 1 follows in that row. The result is -1 when every colour is
// barred, which ColorIndToView turns into NONE.
int TokenSpawner::lightestColor(const ColorSet& forbidden, int seedRow) const {
    const std::vector<int>& rowSeed = _randomSeed2[seedRow % BOARD_SIZE];
    const auto weight = [&](int index) {
        return std::int64_t{_tokensSpawned[index]} + _randomSeed1[index] + rowSeed[index];
    };
    int lightest = -1;
    for (int index = 0; index < _levelData.numberOfColors; ++index)
        if (!forbidden[index] && (lightest < 0 || weight(index) < weight(lightest)))
            lightest = index;
    return lightest;
}

int TokenSpawner::colorIndexNear(Point cell, Point offset, const TileDataMatrix* colorsMatrix) const {
    const Point other = cell + offset;
    if (!isOnBoard(other.x, other.y))
        return -1;
    if (!colorsMatrix) {
        const BasicToken* token = _playField.GetToken(other.x, other.y);
        return token ? ColorViewToInd(token->color()) : -1;
    }
    // The start board is painted in reading order: the cells still to come hold the level's colour indices.
    const int color = (*colorsMatrix)[other.y][other.x].color;
    // LINE_PAIRS offsets run along one axis, so a negative part means a cell above or to the left,
    // already painted with a real colour. A cell at {1, 0} still holds an index and must not be
    // converted.
    const bool isPainted = offset.x < 0 || offset.y < 0;
    return isPainted ? ColorViewToInd(color) : color;
}

void TokenSpawner::AddSpawnedColor(int color) {
    // Pieces without a colour of the table give -1 and are not counted.
    if (const int index = ColorViewToInd(color); index >= 0)
        ++_tokensSpawned[index];
}

// Every seed is indexed up to numberOfColors, and the second one by row up to BOARD_SIZE; longer
// seeds are accepted.
bool TokenSpawner::hasUsableSeeds() const {
    const auto isLongEnough = [this](const std::vector<int>& seed) {
        return std::ssize(seed) >= _levelData.numberOfColors;
    };
    return isLongEnough(_randomSeed1) && std::ssize(_randomSeed2) >= BOARD_SIZE &&
           std::all_of(_randomSeed2.begin(), _randomSeed2.begin() + BOARD_SIZE, isLongEnough);
}

void TokenSpawner::CreateSeeds(bool overwriteExisting) {
    if (!overwriteExisting && hasUsableSeeds())
        return;
    const auto drawSeed = [colors = _levelData.numberOfColors] {
        std::vector<int> seed(colors);
        for (int& value : seed)
            value = math::roundToInt(Random::value() * static_cast<float>(colors - 1));
        return seed;
    };
    // Both seeds are replaced together, even if only one was too short. The colour counts are
    // kept, so the balance carries on across a reseeding.
    _randomSeed1 = drawSeed();
    _randomSeed2.resize(BOARD_SIZE);
    std::generate(_randomSeed2.begin(), _randomSeed2.end(), drawSeed);
}

// Inverse of ColorIndToView for the colours in COLOR_INDS; -1 for any other value.
int TokenSpawner::ColorViewToInd(int viewInd) {
    const int* found = std::find(std::begin(COLOR_INDS), std::end(COLOR_INDS), viewInd);
    return found != std::end(COLOR_INDS) ? static_cast<int>(found - COLOR_INDS) : -1;
}

int TokenSpawner::ColorIndToView(int colorInd) {
    return colorInd >= 0 && colorInd < std::ssize(COLOR_INDS) ? COLOR_INDS[colorInd] : TokensColors::NONE;
}
