#pragma once

#include "board/TouchController.h"
#include "board/model/FieldMatrix.h"
#include "board/model/TileData.h"
#include "platform/scene/SceneObject.h"

#include <memory>

class ILevelState;
class MovesFinder;
class MovingBlock;
class TilesDisplay;
class TokenFactory;
class TokenSpawner;
struct MovingTileData;
namespace Match3Core::Level {
struct LevelData;
}

enum class TokenFilter { ANY, BLOCKED, NOT_BLOCKED };
enum class ColorSearchTypes { MOST_RARE, MOST_OFTEN };

/// Whether pieces may occupy a cell.
namespace TileBaseTypes {
inline constexpr int NOT_EMPTY = 0;
inline constexpr int EMPTY = 1;
inline constexpr int EMPTY_PHANTOM = 2;
} // namespace TileBaseTypes

/// The board of one level: which cell holds which piece, and where pieces enter, leave and jump. A query about a cell
/// outside its range answers none.
class PlayField final : public Component {
public:
    static constexpr int TILE_X_MIN = 0;
    static constexpr int TILE_X_MAX = BOARD_SIZE - 1;
    static constexpr int TILE_Y_MIN = -FieldMatrix<int>::M_SHIFT_Y;
    static constexpr int TILE_Y_MAX = BOARD_SIZE - 1;

    /// The cells that a reshuffle exchanges; a cell that stays is paired with itself.
    using MixPairs = std::vector<std::pair<Point, Point>>;

    PlayField();
    ~PlayField() override;

    // Set-up (PlayFieldSetUp.cpp)

    /// Builds the board of the level manager's description. It then shows the goal menu, appears, and raises
    /// `onInited`.
    void Init(ILevelState& state);
    /// Fits the screen to the used cells.
    void CheckCamSize(bool animated);

    // Cells (PlayField.cpp)

    BasicToken* GetToken(int tileX, int tileY) const;
    /// Null also where the piece cannot fall or swap.
    SolidToken* getSolidToken(int tileX, int tileY) const;
    ElementToClear* GetElementToClear(int tileX, int tileY) const;
    BasicToken* GetOverheadElement(int tileX, int tileY) const;
    /// Whether the piece stands in the cell that it names. A dying piece does not.
    bool holds(const BasicToken& token) const;
    void SetTokensMatrixTile(int tileX, int tileY, BasicToken* value);
    void setElementToClear(int tileX, int tileY, ElementToClear* value);
    /// Empties the cell; with `kill` its piece vanishes after `delay`.
    void RemoveTokenInTile(int tileX, int tileY, bool kill = false, float delay = 0);
    /// Exchanges what two cells hold, and nothing else.
    void SwapElements(int x1, int y1, int x2, int y2);
    void SetTileBase(int tileX, int tileY, int value);
    /// Whether a tile, static or moving, lies there now.
    bool hasTile(int tileX, int tileY) const;
    bool hasStaticTile(int tileX, int tileY) const;
    bool hasSpawner(int tileX, int tileY) const;
    /// Whether it has a tile and no piece.
    bool IsTileEmpty(int tileX, int tileY) const;
    bool isDropDownExit(int tileX, int tileY) const;
    /// The marks under the cells where ingredients leave the board.
    const std::vector<Ref<SceneObject>>& ingredientsExits() const { return _ingredientsExitArray; }
    /// The exit of the portal that is entered from this cell.
    std::optional<Point> GetPortalIn(int tileX, int tileY) const;
    /// Where a piece falls from this cell, and from where it falls into it: through a portal or straight down.
    std::optional<Point> GetLowerTile(int tileX, int tileY) const;
    Point getUpperTile(int tileX, int tileY) const;
    /// With `bigMatrix` the rows above the board, and one below, count as well.
    static bool IsTileInsidePlayField(int tileX, int tileY, bool bigMatrix);
    Vec3 TileToGlobal(int tileX, int tileY) const;
    Point globalToTile(Vec3 position) const;

    /// Refreshes the snapshot from the live pieces. Copy it to keep it.
    const TileDataMatrix& RebuildTileData();
    const TileData* GetTileDataFromMatrix(int tileX, int tileY) const;

    /// Puts a new piece in the cell. A type that has no pool leaves the cell empty and gives null.
    BasicToken* AddToken(int tokenType, int tileX, int tileY, int color, bool blocked = false, bool activated = false,
                         const TokenParams& param = {});
    BasicToken* AddTokenFromObject(const TokenParams& obj);

    /// Every piece that was placed, also some that have gone back to their pool.
    TokenList& tokens() { return _tokens; }
    const Grid<ElementToClear*>& clearTargetsMatrix() const { return _clearTargetsMatrix; }
    const std::vector<std::unique_ptr<MovingBlock>>& movingBlocks() const { return _movingBlocks; }

    // Queries (PlayFieldQueries.cpp)

    TokenList GetAllTokens(bool randomize = false) const;
    std::vector<SolidToken*> GetAllSolidTokens() const;
    /// Those that have a colour and no cover.
    std::vector<SolidToken*> GetColoredTokens() const;
    TokenList GetTokensByColor(int color) const;
    TokenList GetTokensByType(int tokenType, TokenFilter filter = TokenFilter::ANY) const;
    std::vector<ElementToClear*> GetAllClearTargets() const;
    TokenList GetTokensToClear() const;
    /// Counts pooled ingredients too.
    int numDropDownTargets() const;
    /// Random targets for shots: pieces on jelly, then bare jelly, then blockers and covered pieces, then the rest.
    TokenList GetJellyToRemove(int count) const;
    /// A tie goes to the smaller colour.
    int FindColor(ColorSearchTypes searchType) const;
    /// The nearest within half a unit of a world position.
    BasicToken* GetTokenByCoord(Vec3 position) const;
    ElementToClear* GetElementToClearByCoords(Vec3 position) const;
    /// Cells off the board included.
    static std::vector<Point> GetTilesInsideCircle(int centerX, int centerY, float r);
    TokenList GetTokensInsideCircle(int centerX, int centerY, int r, bool addElementsToClear) const;
    /// Makes the pieces around a cell jump. `radius` is a fraction of the distance to the farthest piece.
    void ShockWave(int tileX, int tileY, float radius, float delay);

    // Input (PlayFieldInput.cpp)

    /// Switches the touch of every piece, those yet to come included. It stays off while the level locks input.
    void SetElementsTouchEnabled(bool enabled);
    void BlockField(bool value) { SetElementsTouchEnabled(!value); }
    void Pause(bool value) { SetElementsTouchEnabled(!value); }
    /// Whether a swipe would be taken now.
    bool awaitsMove() const;
    void ObjectClicked(BasicToken& token);
    void ObjectMove(BasicToken& token, SwipeDirection dir);
    /// The piece chosen by a first tap.
    SolidToken* selectedToken() const { return _selectedToken; }
    void setSelectedToken(SolidToken* token);

    // Gravity (PlayFieldGravity.cpp)

    /// Settles and refills the board at once, then animates the falls and raises `onTokenDropAnimationComplete`.
    void DropTokens();
    void AnimateTokensDrop(const std::vector<SolidToken*>& tokensToAnimate);
    /// For every piece that can fall.
    void AnimateTokensDrop() { AnimateTokensDrop(GetAllSolidTokens()); }
    void ResetJustMoved();
    /// Whether a start board has an open spawn place, and so would begin to refill at once.
    static bool CheckTokensDrop(const TileDataMatrix& matrix);

    // Hints and the reshuffle (PlayFieldMoves.cpp)

    /// Searches the board and answers how many moves it has.
    int FindPossibleMoves();
    void StartShowMoveHint();
    void StopShowHint();
    void ShowMoveHint();
    const std::vector<SolidToken*>& currentIlluminatedTokens() const { return _currentIlluminatedTokens; }
    /// Reshuffles and raises `onMixed`, or raises `EventManager::NoAvailableMoves` when that cannot help.
    void TryMixPlayField();
    bool playFieldMixing() const { return _playFieldMixing; }

    void update() override;

    /// Also for clear targets.
    Event<BasicToken*> onTokenAdded;
    /// A placed piece has gone back to its pool.
    Event<BasicToken*> onTokenRemoved;
    Event<> onTokenDropAnimationComplete;
    Event<> onElementToClearAdded;
    Event<> onMixed;
    /// The board is ready for play.
    Event<> onInited;
    /// The goal menu has closed and the pieces begin to appear.
    Event<> onShowed;

    /// The layers of all clear targets at the start.
    int numClearTargets = 0;
    ILevelState* levelState = nullptr;
    Ref<TouchController> touchController;
    Ref<TokenFactory> tokenFactory;
    /// The parent of the pieces, with its origin on cell (0, 0).
    Ref<SceneObject> tokensContainer;
    std::unique_ptr<TokenSpawner> tokenSpawner;
    std::unique_ptr<MovesFinder> movesFinder;

private:
    using MovingTileGroups = std::vector<std::vector<MovingTileData>>;

    void decodeCells(const MovingTileGroups& blocks);
    void LoadAssets();
    void InitContinue(const MovingTileGroups& blocks);
    void chooseStartColors();
    bool paintStartColors(bool allowLines);
    void GenerateField();
    void addSpawners();
    void placeCell(const TileData& cell);
    void AddElementToClear(const TileData& tileData);
    void addPortalViews();
    void ShowGoalMenu();
    void OnLevelGoalMenuClosed();
    void OnPlayFieldInited();
    Routine IngredientsExtisAnimate();
    Routine PortalsAnimate();

    void TokenDisposeHandler(BasicToken* token);

    SolidToken* asSwappable(BasicToken& token) const;
    void SelectToken(SolidToken& token);
    void DeselectToken(SolidToken& token);

    void TokenDropAnimationOverHandler();
    void CheckTokensLeftToDrop();

    SolidToken* bestColorBombPartner(const BasicToken& bomb) const;
    MixPairs randomMixPairs() const;
    std::optional<MixPairs> mixUntilMoveExists();
    void swapMixedToken(const MixPairs& swapedPair);
    Routine mixPlayFieldTokens(MixPairs mixedPair);
    void comleteMix();

    std::shared_ptr<const Match3Core::Level::LevelData> _levelData;

    FieldMatrix<BasicToken*> _tokensMatrix;
    FieldMatrix<int> _gridMap;
    FieldMatrix<bool> _spawnersMatrix;
    /// At an entrance its exit, and at an exit its entrance.
    FieldMatrix<std::optional<Point>> _portalInMatrix;
    FieldMatrix<std::optional<Point>> _portalOutMatrix;
    Grid<ElementToClear*> _clearTargetsMatrix{};
    Grid<bool> _dropDownExitsMatrix{};
    Grid<BasicToken*> _overheadElementsMatrix{};
    /// The static tiles.
    Grid<bool> _tilesMap{};
    TileDataMatrix _tileDataMatrix{};
    TokenList _tokens;

    std::unique_ptr<TilesDisplay> _tilesDisplay;
    std::vector<std::unique_ptr<MovingBlock>> _movingBlocks;
    std::vector<Ref<SceneObject>> _ingredientsExitArray;
    std::vector<Ref<SceneObject>> _portalsArray;

    bool _elementsTouchEnabled = false;
    SolidToken* _selectedToken = nullptr;
    int _tokensLeftToDrop = 0;

    bool _hintIsActive = false;
    float _hintTimer = 0;
    int _moveHintPos = -1;
    std::vector<SolidToken*> _currentIlluminatedTokens;
    bool _playFieldMixing = false;
    int _mixingCount = 0;
};
