#pragma once

#include "board/model/TileData.h"
#include "board/spawning/SpawnerFactory.h"
#include "board/spawning/TokenSpawnParams.h"
#include "platform/core/Object.h"

#include <map>

class PlayField;
namespace Match3Core::Level {
struct LevelData;
}

/// Decides what the spawn cells make: the type by the level's rules, the colour by a seeded, balanced choice.
class TokenSpawner final : public Object {
public:
    using Rules = std::map<int, TokenSpawnParams>;

    TokenSpawner(PlayField& playField, const Match3Core::Level::LevelData& levelData);

    // Spawn cells and rules

    void addSpecSpawner(int tileX, int tileY, SpawnerType spawnerType,
                        const std::vector<int>& tokenTypesSpawnedInSpecSpawners);
    void AddSpawnTile(int tileX, int tileY) { _spawnTiles.push_back({tileX, tileY}); }
    /// The cells through which ingredients enter.
    const std::vector<Point>& spawnTiles() const { return _spawnTiles; }
    /// Replaces the rule of its type. One of the `extraTokens` serves only the cells that are there for that type.
    void AddSpecTokenSpawn(TokenSpawnParams spawnParams, bool extraTokens = false);
    void onTurnMade();

    /// Places a new, hidden piece on a spawn cell; null when nothing is due there.
    SolidToken* Spawn(int tileX, int tileY, int dropIteration);
    /// The first of the types that is due, or -1. Its count starts again, except in `checkMode`, which only looks
    /// ahead.
    int getNewTokenType(const std::vector<int>& tokenTypes, Rules& primarySpawnParams, Rules& secondarySpawnParams,
                        bool checkMode = false);

    // Colours

    /// The view colour that is next in turn. With `noCombinations`, the first that is not forbidden and makes no line
    /// on the start board `colorsMatrix` (or, without one, on the live board); -1 when there is none.
    int GenerateCandyColor(int tileX, int tileY, bool noCombinations = false,
                           const std::vector<int>& forbiddenColors = {},
                           const TileDataMatrix* colorsMatrix = nullptr) const;
    void AddSpawnedColor(int color);
    void ResetCounters() { _tokensSpawned = {}; }
    void CreateSeeds(bool overwriteExisting);
    /// Between view colours and a level's colour indices; -1 for what is neither.
    static int ColorViewToInd(int viewInd);
    static int ColorIndToView(int colorInd);

private:
    int chooseType(const ISpawner& spawner);
    /// By colour index.
    using ColorSet = std::array<bool, TokensColors::COUNT>;

    /// The given view colours, and those of the lines that a piece on `cell` would complete.
    ColorSet colorsInLine(Point cell, const std::vector<int>& forbiddenColors,
                          const TileDataMatrix* colorsMatrix) const;
    /// The colour index next in turn that is not `forbidden`; -1 when there is none.
    int lightestColor(const ColorSet& forbidden, int seedRow) const;

    int nextIngredientKind();
    int dropDownTargetsLeftNum() const;
    bool hasUsableSeeds() const;
    int colorIndexNear(Point cell, Point offset, const TileDataMatrix* colorsMatrix) const;
    void AddSpawnedToken(BasicToken* token);
    void tokenRemovedHandler(BasicToken* token);

    PlayField& _playField;
    const Match3Core::Level::LevelData& _levelData;

    Grid<std::unique_ptr<ISpawner>> _specSpawners{};
    std::vector<Point> _spawnTiles;
    Rules _specTokens;
    Rules _extraTokensSpawnParams;

    /// For each kind, the ingredients that have yet to enter.
    std::vector<int> _dropDownTargetsLeft;
    int _lastSpawnedDropTargetViewType = 0;

    // By colour index: the pieces that have entered, a weight, and a further weight for each row.
    std::array<int, TokensColors::COUNT> _tokensSpawned{};
    std::vector<int> _randomSeed1;
    std::vector<std::vector<int>> _randomSeed2;
    int _spawnedThisTurn = 0;
};
