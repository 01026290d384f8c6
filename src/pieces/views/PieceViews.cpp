/*
 * Assembles the object trees of pieces, covers and blocker tiers, and names the sprites that go on
 * them. makeTokenView chooses a builder by type; all but the jelly and the bullet start from
 * makeRig, which makes the common tree with its gestures and deaths, and some then add a glow, a
 * dial or lasting states. The main renderers of pieces start empty, and tokenSprite and
 * stripesSprite name the pictures for a given colour or variant. Bursts and sparkles fire from
 * clip events, which read the position at that moment, so a tree can be moved after it is built.
 */
#include "pieces/views/PieceViews.h"

#include "board/DropComponent.h"
#include "pieces/effects/EffectManager.h"
#include "pieces/guns/TommyGunBullet.h"
#include "pieces/obstacles/DropDownTarget.h"
#include "pieces/obstacles/ElementToClear.h"
#include "pieces/obstacles/GrowingImmovableBlocker.h"
#include "pieces/obstacles/MovableBlocker.h"
#include "pieces/obstacles/MultiImmovableBlocker.h"
#include "pieces/tokens/AnimationTriggerType.h"
#include "pieces/tokens/BlockerRemoverToken.h"
#include "pieces/tokens/ColorBomb.h"
#include "pieces/tokens/ColoredTimeBomb.h"
#include "pieces/tokens/ExtraTimeColoredToken.h"
#include "pieces/tokens/FoiledCandy.h"
#include "pieces/tokens/StripedCandy.h"
#include "pieces/tokens/StripedMakerToken.h"
#include "pieces/views/BurstViews.h"
#include "pieces/views/GunViews.h"
#include "pieces/views/PieceClips.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace {

constexpr Color PLUM = Color::hex(0x5a2368);
constexpr Color JELLY_PINK = Color::hex(0xff9ccb);
constexpr Color CAKE_MINT = Color::hex(0x86eccb);
constexpr Color CREAM = Color::hex(0xfff3dc);
constexpr Color LICORICE = Color::hex(0x5b4a78);
/// Above every order that a piece takes from its place.
constexpr int COVER_ORDER = 2000;

/// A piece's objects, from the outside in: the root stands in the cell, "Sprite" rises with the elevation, "Body"
/// takes the passing gestures, and the picture the lasting states.
template <class Token>
struct Rig {
    Token& token;
    SceneObject& body;
    SceneObject& picture;
    Animator& states;
};

// The blockers listed here have a fixed debris colour; every other type, ingredients included,
// takes it from the token's colour.
Color debrisColor(const BasicToken& token) {
    switch (token.tokenType()) {
    case TokenTypes::IMMOVABLE_BLOCKER:
        return Color::hex(0xf2bf68);
    case TokenTypes::GROWING_IMMOVABLE_BLOCKER:
        return Color::hex(0x9a5a33);
    case TokenTypes::MULTI_IMMOVABLE_BLOCKER:
        return CAKE_MINT;
    case TokenTypes::MOVABLE_BLOCKER:
        return LICORICE;
    default:
        return EffectManager::GetEffectColor(token.color());
    }
}

template <class Token>
Rig<Token> makeRig(const char* name) {
    SceneObject& root = SceneObject::create(name);
    Token& token = root.add<Token>();
    // The shadow hangs on the root and not on "Sprite", so it stays on the cell while the piece
    // rises.
    token.shadow = &addSprite(root, "pieceShadow", SortingLayer::Shadow).object();
    token.sprite = &root.addChild("Sprite");
    SceneObject& body = token.sprite->addChild("Body");
    SceneObject& picture = body.addChild("Picture");
    token.mainRenderer = &picture.add<SpriteRenderer>();
    // Decided at compile time, so a token outside the SolidToken family needs no such member.
    if constexpr (std::is_base_of_v<SolidToken, Token>)
        token.dropComponent = &root.add<DropComponent>();

    // Gestures write to the body and states to the picture inside it, so a swap or a bounce adds
    // to a running idle clip instead of overwriting its scale or angle.
    auto& gestures = body.add<Animator>();
    addGestureClips(gestures, body);
    // The pop reads the sprite's position, not the root's, so it bursts where a raised piece is
    // seen. The debris colour is also looked up at that moment, since one template serves every
    // colour.
    addDeathClips(gestures, body, {&token, [&token] { showPop(token.sprite->position(), debrisColor(token)); }});
    auto& states = picture.add<Animator>();
    token.animators = {&gestures, &states};
    return {token, body, picture, states};
}

/// A special piece arrives in a shower of stars.
template <class Token>
Rig<Token> makeSpecialRig(const char* name) {
    const Rig<Token> rig = makeRig<Token>(name);
    SceneObject& root = rig.token.object();
    // A further animator that has a Show clip, beside the one on the body. This clip moves nothing
    // and only carries the event.
    auto& sparkles = root.add<Animator>();
    sparkles.addClip(AnimationTriggerType::Show, 0.05f).event(0.05f, {&root, [&root] {
                                                                          showSparkle(root.position());
                                                                      }});
    rig.token.animators.push_back(&sparkles);
    return rig;
}

/// A halo behind the picture, dark until a clip lights it.
SpriteRenderer& addGlow(SceneObject& body, const char* sprite, Color tint, float size) {
    // Placed on the body and not in the picture, so it follows the gestures but neither turns nor
    // breathes with the lasting states.
    SpriteRenderer& glow = addSprite(body, sprite);
    glow.size = Vec2(size);
    glow.color = tint.withAlpha(0);
    glow.blend = Blend::Additive;
    // Goes ahead of the picture, which was added to the body earlier.
    glow.object().setSiblingIndex(0);
    return glow;
}

/// A number on the dial of a candy, inside a holder that the piece may scale and turn.
Text& addDialText(SceneObject& parent, const TextStyle& style) {
    Text& text = addText(parent.addChild("Dial", {0, -0.06f, 0}), "Number", "", style, at(0, 0, 60, 50));
    // The text is laid out in pixels, while its parent uses world units: 60 pixels become 60 /
    // PIXELS_PER_UNIT. Scaling the text itself leaves the holder at scale 1, free for the piece to
    // change.
    text.object().setScale(1 / Sprite::PIXELS_PER_UNIT);
    return text;
}

BasicToken& makeStripedCandy() {
    const auto rig = makeSpecialRig<StripedCandy>("StripedCandy");
    // A second sprite inside the picture, empty until a colour and a direction are known.
    rig.token.stripes = &addSprite(rig.picture, {});
    return rig.token;
}

BasicToken& makeFoiledCandy() {
    const auto rig = makeSpecialRig<FoiledCandy>("FoiledCandy");
    addFoiledClips(rig.states, rig.picture, addGlow(rig.body, "fxGlow", Color::hex(0xffe9a8), 2.1f));
    return rig.token;
}

template <class Token>
BasicToken& makeSpinningCandy(const char* name) {
    const auto rig = makeSpecialRig<Token>(name);
    rig.token.AnimationDirection = false;
    addSpinningClips(rig.states, rig.picture, addGlow(rig.body, "rays", CREAM, 2.6f));
    return rig.token;
}

BasicToken& makeTimeBomb() {
    const auto rig = makeRig<ColoredTimeBomb>("TimeBomb");
    // Inside the picture, so the number shakes with the bomb.
    rig.token.turnCountText = &addDialText(rig.picture, {.size = 27, .color = {0.5f, 0.5f, 0.5f, 1}});
    addTimeBombClips(rig.states, rig.picture, addGlow(rig.body, "fxGlow", Color::hex(0xff3b30), 1.9f));
    return rig.token;
}

BasicToken& makeExtraTimeCandy() {
    const auto rig = makeRig<ExtraTimeColoredToken>("ExtraTimeCandy");
    // Outside the body, so that the number outlasts the candy's pop.
    rig.token.bonusTimeText = &addDialText(*rig.token.sprite, {.size = 22, .outline = 3, .outlineColor = PLUM});
    return rig.token;
}

template <class Token>
BasicToken& makeSwaying(const Rig<Token>& rig) {
    addSwayClip(rig.states, rig.picture);
    return rig.token;
}

} // namespace

// The returned token sits on the new root, except for a clear target, whose token is on a child of
// the root "Jelly". A type without a case is no error: it becomes a plain SolidToken, named
// "Candy".
BasicToken& makeTokenView(int type) {
    Assembly assembly;
    switch (type) {
    case TokenTypes::STRIPED_CANDY:
        return makeStripedCandy();
    case TokenTypes::FOILED_CANDY:
        return makeFoiledCandy();
    case TokenTypes::COLOR_BOMB:
        return makeSpinningCandy<ColorBomb>("ColorBomb");
    case TokenTypes::STRIPED_MAKER:
        return makeSpinningCandy<StripedMakerToken>("StripedMaker");
    case TokenTypes::EXTRA_TIME_CANDY:
        return makeExtraTimeCandy();
    case TokenTypes::TIME_BOMB:
        return makeTimeBomb();
    case TokenTypes::BLOCKER_REMOVER:
        return makeSwaying(makeSpecialRig<BlockerRemoverToken>("BlockerRemover"));
    case TokenTypes::DROP_DOWN_TARGET:
        return makeSwaying(makeRig<DropDownTarget>("Ingredient"));
    case TokenTypes::IMMOVABLE_BLOCKER:
        return makeRig<ImmovableBlocker>("FixedBlocker").token;
    case TokenTypes::GROWING_IMMOVABLE_BLOCKER:
        return makeRig<GrowingImmovableBlocker>("Chocolate").token;
    case TokenTypes::MULTI_IMMOVABLE_BLOCKER:
        return makeRig<MultiImmovableBlocker>("LayeredBlocker").token;
    case TokenTypes::MOVABLE_BLOCKER:
        return makeRig<MovableBlocker>("Licorice").token;
    case TokenTypes::CLEAR_TARGET:
        return makeClearTargetView(SceneObject::create("Jelly"));
    case TokenTypes::TOMMY_GUN_BULLET:
        return makeTommyGunBullet();
    default:
        return makeRig<SolidToken>("Candy").token;
    }
}

ElementToClear& makeClearTargetView(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = parent.addChild("ClearTarget");
    auto& jelly = root.add<ElementToClear>();
    jelly.sprite = &root.addChild("Sprite");
    jelly.mainRenderer = &addSprite(*jelly.sprite, {}, SortingLayer::ElementsToClear);

    // No other clip may cut the hit short, since turns wait for its end.
    auto& animator = root.add<Animator>();
    addJellyHitClip(animator, jelly.mainRenderer->object(),
                    {&root, [&root] { showSpray(root.position(), JELLY_PINK); }},
                    {&jelly, &ElementToClear::ClearAnimationEnd});
    jelly.animators = {&animator};
    return jelly;
}

SceneObject& makeCoverView(int type) {
    Assembly assembly;
    const bool isMarmalade = type == TokenTypes::TOKEN_MARMALADE_BLOCKER;
    SceneObject& root = SceneObject::create("Cover");
    SceneObject& picture =
        addSprite(root, isMarmalade ? "coverMarmalade" : "coverCage", SortingLayer::Pieces, COVER_ORDER).object();

    // The kind is captured by value, since the event fires after this function has returned. The
    // root owns the callback, which is therefore dropped with it.
    const auto burst = [&root, isMarmalade] {
        if (isMarmalade) {
            showSpray(root.position(), Color::hex(0xffb23e));
        } else {
            showPop(root.position(), LICORICE);
        }
    };
    auto& animator = root.add<Animator>();
    animator.addClip(AnimationTriggerType::Show, 0.4f).scale(picture, {{0, 0}, {0.4f, 1, Ease::OutBack}});
    // The burst comes at 0.03 s, early in the fade, while the picture can still be seen.
    animator.addClip(AnimationTriggerType::Die, 0.25f)
        .scale(picture, {{0, 1}, {0.25f, 1.4f, Ease::OutQuad}})
        .opacity(picture, {{0, 1}, {0.25f, 0}})
        .event(0.03f, {&root, burst});
    return root;
}

// Tiers alternate, counting the base as 0. Index 2 has the base's sprite again, raised by 0.1,
// moved by -0.02 in z and scaled to 0.8. The index must stay below 10, where the scale would reach
// 0.
Animator& makeBlockerLayerView(SceneObject& parent, int index) {
    Assembly assembly;
    const auto height = static_cast<float>(index);
    const bool isCream = index % 2 == 1;
    SceneObject& container = parent.addChild(fmt::format("layerContainer {}", index), Vec3(0, 0.05f, -0.01f) * height);
    container.setScale(1 - 0.1f * height);
    // The death clips set the scale outright, from 1 down to 0. Playing them on this inner object
    // leaves the container's own scale and offset alone.
    SceneObject& layer = container.addChild(fmt::format("layer {}", index));
    layer.add<SpriteRenderer>(isCream ? "blockerLayer" : "blockerLayerBase");

    auto& animator = container.add<Animator>();
    addDeathClips(animator, layer,
                  {&container, [&container, isCream] { showPop(container.position(), isCream ? CREAM : CAKE_MINT); }});
    return animator;
}

Sprite tokenSprite(int type, int variant) {
    // Joins name and variant: "jelly" and 2 give "jelly2". A negative variant gives an empty
    // sprite.
    const auto numbered = [variant](const char* name) {
        return variant >= 0 ? Sprite(name + std::to_string(variant)) : Sprite();
    };
    switch (type) {
    case TokenTypes::FOILED_CANDY:
        return numbered("foiled");
    case TokenTypes::EXTRA_TIME_CANDY:
        return numbered("extraTime");
    case TokenTypes::TIME_BOMB:
        return numbered("timeBomb");
    case TokenTypes::BLOCKER_REMOVER:
        return numbered("remover");
    case TokenTypes::TOMMY_GUN_BULLET:
        return numbered("shot");
    case TokenTypes::CLEAR_TARGET:
        return numbered("jelly");
    case TokenTypes::DROP_DOWN_TARGET:
        return numbered("ingredient");
    case TokenTypes::COLOR_BOMB:
        return "colorBomb";
    case TokenTypes::STRIPED_MAKER:
        return "stripedMaker";
    case TokenTypes::IMMOVABLE_BLOCKER:
        return "blockerFixed";
    case TokenTypes::GROWING_IMMOVABLE_BLOCKER:
        return "blockerGrowing";
    case TokenTypes::MULTI_IMMOVABLE_BLOCKER:
        return "blockerLayerBase";
    case TokenTypes::MOVABLE_BLOCKER:
        return "blockerMovable";
    default:
        // Striped candies end up here too: they use the candy of their colour, and the stripes are
        // a separate sprite.
        return numbered("candy");
    }
}

// Colour 3 gives "stripesH3" when horizontal; every other direction takes V.
Sprite stripesSprite(int color, int direction) {
    return fmt::format("stripes{}{}", direction == StripedCandyDirection::HORIZONTAL ? 'H' : 'V', color);
}
