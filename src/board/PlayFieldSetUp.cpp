/*
 * Builds the board from the level data and brings it on screen. Init decodes the level's codes
 * into _tileDataMatrix, and the later steps read that matrix: the camera fit, the choice of start
 * colors and the creation of pieces, spawners, jelly and exits. Colors are settled on the matrix
 * alone, before any piece exists, so a bad draw costs no scene objects. The rest runs on timers
 * and callbacks: the goal menu opens, its closing starts the appearance, and OnPlayFieldInited
 * finally lifts the touch pause set at the start.
 */
#include "board/PlayField.h"

#include "board/TokenFactory.h"
#include "board/model/PlayFieldCodes.h"
#include "board/model/PlayFieldCodesBitwiseProcessor.h"
#include "board/moves/MovesFinder.h"
#include "board/spawning/SpawnerFactory.h"
#include "board/spawning/TokenSpawner.h"
#include "board/tiles/MovingBlock.h"
#include "board/views/BoardViews.h"
#include "level/LevelConfig.h"
#include "level/LevelManager.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/views/PieceViews.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "services/analytics/StatisticManager.h"
#include "services/sound/SoundManager.h"
#include "shell/EventManager.h"
#include "shell/Managers.h"
#include "shell/menus/MenuManager.h"
#include "shell/menus/level/LevelGoalMenu.h"
#include "shell/navigation/SceneLoadController.h"
#include "shell/screen/AspectRatioUtil.h"

namespace {

constexpr int MAX_COLOR_ATTEMPTS = 1000;
const Vec2 TABLET_TILE_SIZE{1.78f, 1.64f};
constexpr float GOAL_MENU_DELAY = 0.4f;
constexpr float APPEAR_DURATION = 1.5f;

// Answers 0 for codes that mean no jelly, which AddElementToClear takes as a sign to add nothing.
int clearTargetLayers(int code) {
    using namespace PlayFieldCodes;
    if (code == CLEAR_TARGET_SINGLE || code == CLEAR_TARGET_SINGLE2)
        return 1;
    return code == CLEAR_TARGET_DOUBLE || code == CLEAR_TARGET_DOUBLE2 ? 2 : 0;
}

/// A portal's entrance asks for views with one of two codes after its cell.
bool isVisiblePortal(const std::vector<int>& entrance) {
    // The third number is optional, so the size is tested before it is read.
    return entrance.size() == 3 && (entrance[2] == 8192 || entrance[2] == 13);
}

Point cellOf(const std::vector<int>& portalEnd) {
    return {portalEnd[0], portalEnd[1]};
}

/// Each main tile followed by its children.
std::vector<std::vector<MovingTileData>> groupIntoBlocks(std::vector<MovingTileData> tiles) {
    // Main tiles are collected in a first pass, so a child may stand before its main tile in the
    // level data. The main tile stays at the front of its block, where the search for a parent
    // reads its id.
    const auto isMain = [](const MovingTileData& tile) { return tile.parentId == -1; };
    std::vector<std::vector<MovingTileData>> blocks;
    for (const MovingTileData& tile : tiles)
        if (isMain(tile))
            blocks.push_back({tile});
    std::erase_if(tiles, isMain);
    for (const MovingTileData& tile : tiles) {
        const auto block = std::find_if(blocks.begin(), blocks.end(),
                                        [&](const auto& each) { return each.front().id == tile.parentId; });
        if (block != blocks.end())
            block->push_back(tile);
        else
            Log::warning("The moving tile at {},{} has no main tile and stays in place", tile.x, tile.y);
    }
    return blocks;
}

// The list is taken by value because the coroutine goes on after its caller has returned.
Routine revealOneByOne(std::vector<Ref<SceneObject>> views, float delay) {
    co_await seconds(delay);
    for (const Ref<SceneObject>& view : views) {
        view->setActive(true);
        co_await seconds(0.1f);
    }
}

} // namespace

// The order matters: the spawner needs the level data, the camera needs the decoded cells, and the
// tile sizes set by LoadAssets have to be in place before InitContinue lays out the pieces.
void PlayField::Init(ILevelState& state) {
    TouchController::pause = true;
    EventManager::BlockPlayField.add(this, &PlayField::BlockField);
    levelState = &state;
    _levelData = manager<LevelManager>().levelData;
    tokenSpawner = std::make_unique<TokenSpawner>(*this, *_levelData);
    movesFinder = std::make_unique<MovesFinder>(*this);

    for (const auto& portal : _levelData->portals) {
        // The in matrix leads from an entrance to its exit and the out matrix back again, so a
        // fall can be followed in both directions.
        _portalInMatrix[cellOf(portal[0])] = cellOf(portal[1]);
        _portalOutMatrix[cellOf(portal[1])] = cellOf(portal[0]);
    }
    const MovingTileGroups blocks = groupIntoBlocks(_levelData->movingTiles);
    decodeCells(blocks);
    CheckCamSize(false);
    LoadAssets();
    InitContinue(blocks);
}

void PlayField::InitContinue(const MovingTileGroups& blocks) {
    // GenerateField creates pieces with the colors found here, so the two calls cannot be
    // exchanged.
    chooseStartColors();
    GenerateField();

    _tilesDisplay = std::make_unique<TilesDisplay>(object());
    _tilesDisplay->CreateMap(_tilesMap, AspectRatioUtil::isPhone, false);
    for (const std::vector<MovingTileData>& block : blocks)
        _movingBlocks.push_back(std::make_unique<MovingBlock>(*this, block, AspectRatioUtil::isPhone));

    invoke(&PlayField::ShowGoalMenu, GOAL_MENU_DELAY);
    touchController->objectClicked.add(this, &PlayField::ObjectClicked);
    touchController->objectMoved.add(this, &PlayField::ObjectMove);
    manager<MenuManager>().SceneLoadingMenu->Hide();
}

void PlayField::decodeCells(const MovingTileGroups& blocks) {
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            // The matrices are indexed row first, [y][x], while the cell functions take x before
            // y.
            _tileDataMatrix[y][x] =
                PlayFieldCodesBitwiseProcessor::GetCellDataFromCode(_levelData->playField[y][x], x, y);
            _tileDataMatrix[y][x].moving = false;
        }
    }
    // Every tile in the list of moving ones exists, whatever its code says, but only those of a block move.
    for (const MovingTileData& tile : _levelData->movingTiles)
        _tileDataMatrix[tile.y][tile.x].exists = true;
    for (const std::vector<MovingTileData>& block : blocks)
        for (const MovingTileData& tile : block)
            _tileDataMatrix[tile.y][tile.x].moving = true;
    for (const auto& row : _tileDataMatrix) {
        for (const TileData& cell : row) {
            // The fixed tile map leaves out the cells of moving blocks, for which InitContinue
            // builds MovingBlock objects. This loop runs last because it needs the final exists
            // and moving flags.
            _tilesMap[cell.tileY][cell.tileX] = cell.exists && !cell.moving;
            SetTileBase(cell.tileX, cell.tileY, cell.exists ? TileBaseTypes::EMPTY : TileBaseTypes::NOT_EMPTY);
        }
    }
}

// Fits the view to the used part of the board. The two outer columns are shown or dropped
// together, so one tile in either gives the full width. With tiles in rows 2 to 6 the height is 5
// and the flag for touching the top row is false.
void PlayField::CheckCamSize(bool animated) {
    bool usesOuterColumn = false;
    int top = TILE_Y_MAX;
    int bottom = 0;
    for (int y = 0; y < BOARD_SIZE; ++y) {
        for (int x = 0; x < BOARD_SIZE; ++x) {
            // A block's start cells count for good, so that the camera does not pump in and out with it.
            if (!hasTile(x, y) && !_tileDataMatrix[y][x].moving)
                continue;
            usesOuterColumn |= x == TILE_X_MIN || x == TILE_X_MAX;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    AspectRatioUtil::SetupGameScreen(usesOuterColumn ? BOARD_SIZE : BOARD_SIZE - 2, bottom - top + 1, top == 0,
                                     animated);
}

void PlayField::LoadAssets() {
    if (!AspectRatioUtil::isPhone) {
        // These sizes are shared through LevelConfig, so the change reaches all code that reads
        // them, not just this board.
        LevelConfig::TILE_WIDTH = TABLET_TILE_SIZE.x;
        LevelConfig::TILE_HEIGHT = TABLET_TILE_SIZE.y;
    }
    tokenFactory = SceneObject::create("TokenFactory").add<TokenFactory>();
    tokenFactory->Init();
}

// Redraws the colors until the board has a move or CheckTokensDrop accepts it. The last attempt is
// kept whatever it gives, and since paintStartColors cannot fail when lines are allowed, the loop
// ends there at the latest.
void PlayField::chooseStartColors() {
    const TileDataMatrix origin = _tileDataMatrix;
    for (int attempt = 1;; ++attempt) {
        const bool isLast = attempt == MAX_COLOR_ATTEMPTS;
        // Each attempt needs the untouched codes, because painting replaces a cell's color code
        // with its view color, and a second pass would convert it again.
        _tileDataMatrix = Utils::CopyTileDataMatrix(origin);
        if (paintStartColors(isLast)) {
            movesFinder->CheckMoves(_tileDataMatrix);
            if (isLast || !movesFinder->moves().empty() || CheckTokensDrop(_tileDataMatrix))
                return;
        }
        // The rejected colors were already counted through AddSpawnedColor, so the counters start
        // afresh for the next draw.
        tokenSpawner->ResetCounters();
        tokenSpawner->CreateSeeds(true);
    }
}

// Returns false as soon as a cell finds no color, leaving the matrix half painted; the caller then
// has to restore it. With allowLines set, such a cell gets a color drawn without regard to the
// matrix.
bool PlayField::paintStartColors(bool allowLines) {
    for (auto& row : _tileDataMatrix) {
        for (TileData& cell : row) {
            cell.matrixTileX = cell.tileX;
            cell.matrixTileY = cell.tileY;
            if (!cell.exists || !cell.isColored()) {
                cell.color = TokensColors::NONE;
                continue;
            }
            cell.color = cell.color != TokensColors::NONE
                             ? TokenSpawner::ColorIndToView(cell.color)
                             : tokenSpawner->GenerateCandyColor(cell.tileX, cell.tileY, true, {}, &_tileDataMatrix);
            if (cell.color == TokensColors::NONE) {
                if (!allowLines)
                    return false;
                cell.color = tokenSpawner->GenerateCandyColor(cell.tileX, cell.tileY);
            }
            tokenSpawner->AddSpawnedColor(cell.color);
        }
    }
    return true;
}

void PlayField::GenerateField() {
    tokensContainer = SceneObject::create("TokensContainer");
    constexpr int middle = BOARD_SIZE / 2;
    // The container is shifted by the middle cell's position, so that this cell lands on the
    // origin of the board's own object.
    tokensContainer->setPosition(-BasicToken::cellPosition({middle, middle}));

    addSpawners();
    for (const auto& row : _tileDataMatrix) {
        for (const TileData& cell : row)
            if (cell.exists)
                placeCell(cell);
    }
    addPortalViews();
}

void PlayField::addSpawners() {
    std::vector<TileData> cells;
    for (const auto& row : _tileDataMatrix)
        cells.insert(cells.end(), row.begin(), row.end());
    // The types have to be gathered from the whole board first, because every spawner added below
    // is given the full list.
    const std::vector<int> typesWithOwnSpawner = SpawnerFactory::typesWithOwnSpawner(cells);
    for (const auto& row : _tileDataMatrix) {
        for (const TileData& cell : row) {
            if (const auto type = SpawnerFactory::typeOf(cell)) {
                tokenSpawner->addSpecSpawner(cell.tileX, cell.tileY, *type, typesWithOwnSpawner);
                _spawnersMatrix[cell.cell()] = true;
            }
        }
    }
}

void PlayField::placeCell(const TileData& cell) {
    AddElementToClear(cell);

    // The pieces are created without their awake animation, since OnLevelGoalMenuClosed starts it
    // for the whole board at once.
    const TokenParams common{.awakeAnimation = false, .explosionTurns = _levelData->timeBombExplosionTurns};
    if (const auto param = cell.createTokenInitialObject(cell.tileX, cell.tileY, cell.color, common))
        AddToken(cell.tokenType(), cell.tileX, cell.tileY, cell.color, false, false, *param);

    if (cell.spawnPlace == PlayFieldCodes::DROP_DOWN_EXIT || cell.spawnPlace == PlayFieldCodes::DROP_DOWN_EXIT2) {
        _dropDownExitsMatrix[cell.tileY][cell.tileX] = true;
        _ingredientsExitArray.emplace_back(
            makeIngredientsExit(*tokensContainer, BasicToken::cellPosition(cell.cell())));
    }
}

void PlayField::AddElementToClear(const TileData& tileData) {
    const int layers = clearTargetLayers(tileData.elementToClear);
    if (layers == 0)
        return;

    ElementToClear& target = makeClearTargetView(*tokensContainer);
    target.SetPlayField(this);
    target.hp = layers;
    target.tileX = tileData.tileX;
    target.tileY = tileData.tileY;
    target.SetTargetPosition();
    target.setPosition(target.targetPosition);
    target.setAlpha(0);
    // The goal counts layers rather than cells: a double jelly adds 2 here and has 2 hp.
    numClearTargets += layers;
    setElementToClear(target.tileX, target.tileY, &target);
    onElementToClearAdded();
    onTokenAdded(&target);
}

void PlayField::addPortalViews() {
    for (const auto& portal : _levelData->portals) {
        // The entrance decides for the pair: if it asks for no view, the exit gets none either. A
        // visible entrance still leaves the exit bare unless the exit has a third number too.
        if (!isVisiblePortal(portal[0]))
            continue;
        _portalsArray.emplace_back(makePortalBottom(*tokensContainer, BasicToken::cellPosition(cellOf(portal[0]))));
        if (portal[1].size() == 3)
            _portalsArray.emplace_back(makePortalTop(*tokensContainer, BasicToken::cellPosition(cellOf(portal[1]))));
    }
}

void PlayField::ShowGoalMenu() {
    SetElementsTouchEnabled(false);
    manager<MenuManager>().AddMenu(MenuType::GOAL_MENU, ShowPriority::Low, LevelGoalsMenuParams(*_levelData), {},
                                   {this, &PlayField::OnLevelGoalMenuClosed});
}

void PlayField::OnLevelGoalMenuClosed() {
    playSound(SoundType::CANDY_FALL);
    for (const TokenList& layer : {GetAllTokens(), GetTokensToClear()})
        for (BasicToken* token : layer)
            token->StartAwakeTween(Random::range(0.5f, 1.f));
    startRoutine(IngredientsExtisAnimate());
    startRoutine(PortalsAnimate());
    onShowed();
    // This comes 1.5 seconds after the menu closes, before the portals start to show at 1.8 and
    // the exits at 2, so play does not wait for those views.
    invoke(&PlayField::OnPlayFieldInited, APPEAR_DURATION);
}

Routine PlayField::IngredientsExtisAnimate() {
    return revealOneByOne(_ingredientsExitArray, 2);
}

Routine PlayField::PortalsAnimate() {
    return revealOneByOne(_portalsArray, 1.8f);
}

void PlayField::OnPlayFieldInited() {
    if (StatisticManager::SendMessageOnce(StatisticEventsTypes::playFieldInited, "play_field_inited_event"))
        StatisticManager::CollectStatisticsEvent("comics_watched");
    // Listeners run while touch is still paused and can finish their work before the first input.
    onInited();
    TouchController::pause = false;
}
