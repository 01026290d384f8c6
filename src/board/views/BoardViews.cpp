#include "board/views/BoardViews.h"

#include "board/PlayField.h"
#include "level/LevelConfig.h"
#include "platform/motion/Animator.h"
#include "shell/views/SortingLayer.h"

namespace {

/// The cell for which the art is drawn, in pixels.
const Vec2 ART_TILE_SIZE{82, 88};
/// Above the resting pieces, below the one that is being swapped.
constexpr int FITTING_ORDER = -10000;

Vec2 artScale() {
    return Vec2(LevelConfig::TILE_WIDTH, LevelConfig::TILE_HEIGHT) * Sprite::PIXELS_PER_UNIT / ART_TILE_SIZE;
}

/// An inactive sprite that pops up when it is activated, and then plays the looping clip that the caller fills in.
struct Fitting {
    SceneObject& root;
    SceneObject& picture;
    Clip& idle;
};

Fitting addFitting(SceneObject& parent, const char* sprite, Vec3 position, Vec3 pictureOffset, float idleLength) {
    SceneObject& root = parent.addChild(sprite, position);
    root.setActive(false);
    root.localScale = Vec3(artScale(), 1);
    SceneObject& picture = addSprite(root, sprite, SortingLayer::SwapOver, FITTING_ORDER, pictureOffset).object();

    auto& animator = root.add<Animator>();
    animator.defaultClip = "show";
    animator.addClip("show", 0.35f).scale(picture, {{0, 0}, {0.35f, 1, Ease::OutBack}}).then("idle");
    return {root, picture, animator.addClip("idle", idleLength).loop()};
}

SceneObject& addPortal(SceneObject& parent, const char* sprite, Vec3 position) {
    Assembly assembly;
    const Fitting portal = addFitting(parent, sprite, position, {}, 1.6f);
    portal.idle.scaleY(portal.picture, {{0, 1}, {0.8f, 1.15f}, {1.6f, 1}});
    return portal.root;
}

} // namespace

PlayField& makePlayField() {
    Assembly assembly;
    SceneObject& board = SceneObject::create("PlayField");
    auto& playField = board.add<PlayField>();
    playField.touchController = board.add<TouchController>();
    return playField;
}

SpriteRenderer& addTileCorner(SceneObject& tile, int tileCode, bool useCheckers, bool movingTile) {
    const Sprite sprite(
        fmt::format("{}{}{}", movingTile ? "movingTile" : "tile", useCheckers ? "Checker" : "Plain", tileCode));
    // A moving block glides over the frame of the static tiles.
    auto& renderer = tile.add<SpriteRenderer>(sprite, movingTile ? SortingLayer::BoardTiles : SortingLayer::Default);
    renderer.size = sprite.size() / Sprite::PIXELS_PER_UNIT * artScale();
    return renderer;
}

SceneObject& makeIngredientsExit(SceneObject& parent, Vec3 cellCentre) {
    Assembly assembly;
    const Fitting exit = addFitting(parent, "ingredientExit", cellCentre - Vec3(0, 0.3f, 0), {0, -0.22f, 0}, 1.2f);
    exit.idle.offsetY(exit.picture, {{0, 0}, {0.6f, -0.07f}, {1.2f, 0}});
    return exit.root;
}

SceneObject& makePortalBottom(SceneObject& parent, Vec3 cellCentre) {
    return addPortal(parent, "portalBottom", cellCentre - Vec3(0, LevelConfig::TILE_HEIGHT / 2, 0));
}

SceneObject& makePortalTop(SceneObject& parent, Vec3 cellCentre) {
    return addPortal(parent, "portalTop", cellCentre + Vec3(0, LevelConfig::TILE_HEIGHT / 2, 0));
}
