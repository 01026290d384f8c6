#include "level/views/TutorialOverlay.h"

#include "level/tutorial/GPTutorialView.h"
#include "level/views/LevelViews.h"
#include "platform/scene/Screen.h"
#include "services/sound/SoundManager.h"
#include "shell/views/Kit.h"

namespace {

constexpr float ANIMATION_TIME = 0.5f;
constexpr float ARROW_TRAVEL = 85;
constexpr float ARROW_GAP = 4;
/// The text box, with the fairy, and its bubble and text, each from its parent's middle.
const Vec2 BOX_SIZE{700, 240};
constexpr Vec2 BUBBLE_AT{84, 0};
const Vec2 BUBBLE_SIZE{524, 240};
constexpr Vec2 TEXT_AT{6, 16};
const Vec2 TEXT_SIZE{444, 150};
/// From the box's middle to its edge, the fairy's wand included; and to the rim that also holds the skip button.
constexpr float BOX_HALF = 130;
constexpr float BOX_HALF_WITH_SKIP = 156;
/// The skip button's places on the bubble's rim, from the box's middle, and its size.
constexpr float SKIP_RIM_Y = 118;
constexpr float SKIP_RIGHT_X = 236;
constexpr float SKIP_MIDDLE_X = 20;
const Vec2 SKIP_SIZE{220, 72};
/// Between the holes and the text box, without the arrow.
constexpr float BOX_GAP = 12;
/// The top and bottom of the screen hold the HUD and its buttons, which the box leaves free where it can.
constexpr float TOP_BAND = 210;
constexpr float BOTTOM_BAND = 160;

Rect centred(Vec2 centre, Vec2 size) {
    return {centre - size / 2.f, centre + size / 2.f};
}

bool overlapsAny(const Rect& box, const std::vector<Rect>& others) {
    return std::ranges::any_of(others, [&box](const Rect& other) { return !other.intersection(box).isEmpty(); });
}

bool isOnScreen(const Rect& box) {
    return box.min.x >= 0 && box.min.y >= 0 && box.max.x <= Screen::size().x && box.max.y <= Screen::HEIGHT;
}

/// Where the text box's middle may stand beside the holes, `gap` away from them.
struct BoxPlaces {
    BoxPlaces(const Rect& holes, float gap)
        : above(holes.max.y + gap + BOX_HALF), below(holes.min.y - gap - BOX_HALF) {}

    bool aboveFitsBands() const { return above + BOX_HALF_WITH_SKIP <= Screen::HEIGHT - TOP_BAND; }
    bool belowFitsBands() const { return below - BOX_HALF_WITH_SKIP >= BOTTOM_BAND; }
    bool aboveFitsScreen() const { return above + BOX_HALF_WITH_SKIP <= Screen::HEIGHT; }
    bool belowFitsScreen() const { return below - BOX_HALF_WITH_SKIP >= 0; }

    float above, below;
};

/// The places for the box's middle beside the holes, in the order that they are tried, with whether each fits.
/// Below the holes it covers the buttons that wait for the step's end rather than what the step is about, and the HUD
/// is left free where the screen has room. A step that the arrow points at, a button or a cell to tap, is below the
/// holes, over the bottom bar if need be, before it is above: above a button lies the window that it belongs to. The
/// arrow goes between the box and the holes where there is room for it; the hand that slides down over the box's
/// rim needs the room that `handGap` gives.
std::vector<std::pair<bool, float>> placesBeside(const Rect& holes, bool withArrow, float arrowGap, float handGap) {
    const BoxPlaces close(holes, BOX_GAP);
    if (!withArrow) {
        const BoxPlaces low(holes, std::max(handGap, BOX_GAP));
        return {{close.belowFitsBands(), close.below}, {low.belowFitsBands(), low.below},
                {close.aboveFitsBands(), close.above}, {close.belowFitsScreen(), close.below},
                {low.belowFitsScreen(), low.below},    {close.aboveFitsScreen(), close.above}};
    }
    const BoxPlaces roomy(holes, arrowGap);
    return {{roomy.belowFitsBands(), roomy.below},  {close.belowFitsBands(), close.below},
            {close.belowFitsScreen(), close.below}, {roomy.aboveFitsBands(), roomy.above},
            {close.aboveFitsBands(), close.above},  {roomy.aboveFitsScreen(), roomy.above},
            {close.aboveFitsScreen(), close.above}};
}

/// What a sprite covers with its pivot at `point`, turned by `angle` degrees anticlockwise.
Rect spriteOnScreen(const Sprite& sprite, Vec2 point, float angle, float scale) {
    const Vec2 size = sprite.size() * scale;
    const Vec2 pivot = sprite ? sprite.info()->pivot : Anchor::Center;
    const float turn = glm::radians(angle);
    const Vec2 across(std::cos(turn), std::sin(turn));
    const Vec2 up(-across.y, across.x);
    Rect box{point, point};
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 offset = (corner - pivot) * size;
        const Vec2 spot = point + across * offset.x + up * offset.y;
        box = box.around({spot, spot});
    }
    return box;
}

void addFairy(SceneObject& box) {
    SceneObject& place = addBox(box, "Fairy", at(88, -124, 0, 0).from(Anchor::Left));
    place.setScale(0.53f);
    SceneObject& rig = addBox(place, "Rig", at(0, 0, 0, 0));
    for (const Sprite part : {"fairyWingL", "fairyWingR", "fairyArmL", "fairyArmR", "fairyBody", "fairyFaceHappy"})
        addImage(rig, part.name(), part, at(0, 0, 400, 500).withPivot({0.5f, 0.04f}));
    tweenAnchoredPosition(rig, {0, 18}, 1.1f).ease(Ease::InOutSine).loops(-1, LoopType::Yoyo);
}

} // namespace

GPTutorialView& makeTutorialView(SceneObject& parent) {
    Assembly assembly;
    SceneObject& root = addBox(parent, "Tutorial");
    Canvas::addTo(root, SortingLayer::Tutorial);
    auto& view = root.add<GPTutorialView>();
    auto& overlay = root.add<TutorialOverlay>();
    view.overlay = overlay;

    overlay.mask = addBox(root, "Shade").add<HoleMask>();
    overlay.mask->color = Color::hex(0x1d0b38, 0.72f);
    overlay.mask->softness = 34;

    SceneObject& box = addBox(root, "TutorialText", at(0, 0, BOX_SIZE.x, BOX_SIZE.y).from(Anchor::Bottom));
    overlay.descriptionContainer = box;
    SceneObject& bubble =
        addImage(box, "Bubble", "bubble", at(BUBBLE_AT.x, BUBBLE_AT.y, BUBBLE_SIZE.x, BUBBLE_SIZE.y)).object();
    overlay.descriptionText = addText(bubble, "Text", "", Kit::body(34).colored(Kit::PLUM),
                                      at(TEXT_AT.x, TEXT_AT.y, TEXT_SIZE.x, TEXT_SIZE.y));
    addFairy(box);

    overlay.arrow = addImage(root, "Pointer", "arrow");

    // It rides on the bubble's rim, but slides in and out on its own.
    Button& skip = Kit::addButton(root, "SkipButton", "%tutorialSkip%",
                                  at(SKIP_RIGHT_X, 0, SKIP_SIZE.x, SKIP_SIZE.y).from(Anchor::Bottom), Kit::Tint::Blue)
                       .button;
    skip.onClick.add(&view, [&view] {
        SoundManager::instance().PlayButtonSound();
        view.Skip();
    });
    overlay.skipBtn = skip.object();

    root.setActive(false);
    return view;
}

void TutorialOverlay::show(const std::string& text) {
    shownAt = Time::time();
    mask->raycastTarget = true;
    mask->object().opacity = arrow->object().opacity = 0;
    fadeTo(1);

    descriptionText->text = text;
    descriptionContainer->setActive(true);
    killTweens(*descriptionContainer);
    descriptionContainer->setScale(0.6f);
    tweenScale(*descriptionContainer, 1.f, 0.3f).ease(Ease::OutBack);
    slideSkip(1);
}

void TutorialOverlay::hide() {
    mask->raycastTarget = false;
    descriptionContainer->setActive(false);
    fadeTo(0);
    slideSkip(0);
}

void TutorialOverlay::slideSkip(float to) {
    skipSlide.kill();
    skipSlide = tweenValue(
        this, [this] { return skipShown; },
        [this](float shown) {
            skipShown = shown;
            placeSkip();
        },
        to, ANIMATION_TIME);
}

void TutorialOverlay::placeSkip() {
    // From beyond the screen's right edge to its place on the rim.
    const float outside = Screen::size().x / canvasScale() / 2 + SKIP_SIZE.x;
    skipBtn->rect().anchoredPosition = {math::lerp(outside, skipPlace.x, skipShown), skipPlace.y};
}

void TutorialOverlay::fadeTo(float opacity) {
    for (SceneObject* part : {&mask->object(), &arrow->object()}) {
        killTweens(*part);
        tweenOpacity(*part, opacity, ANIMATION_TIME);
    }
}

void TutorialOverlay::setHoles(std::vector<Rect> holes, const std::vector<Rect>& named,
                               const std::optional<Swipe>& swipe) {
    bounds = holes.empty() ? Rect() : holes.front();
    middle = {};
    for (const Rect& hole : holes) {
        bounds = bounds.around(hole);
        middle += hole.center() / static_cast<float>(holes.size());
    }
    mask->holes = std::move(holes);
    mask->holes.insert(mask->holes.end(), named.begin(), named.end());

    const float scale = canvasScale();
    std::optional<Rect> hand;
    if (swipe) {
        const Sprite sprite("hand");
        hand = spriteOnScreen(sprite, swipe->from, 0, scale).around(spriteOnScreen(sprite, swipe->to, 0, scale));
    }
    const float boxHeight = placeBox(hand, named);
    descriptionContainer->rect().anchoredPosition = {0, boxHeight / scale};
    skipPlace = skipPlaceAt(boxHeight);
    placeSkip();

    if (swipe) {
        reach = *hand;
        placePointer("hand", swipe->to, swipe->from, 0);
        return;
    }
    const Aim aim = aimArrow(boxHeight, named).value_or(aimFromBox(boxHeight));
    reach = arrowReach(aim);
    placePointer("arrow", aim.tip, aim.tip + aim.back * ARROW_TRAVEL, angleOf(aim));
}

float TutorialOverlay::placeBox(const std::optional<Rect>& hand, const std::vector<Rect>& named) const {
    const float edge = edgeAwayFromHoles();
    if (boxFits(edge, hand) && (hand || aimArrow(edge, named)))
        return edge;
    // Beside the holes, with the arrow between the box and them where there is room for it.
    const float arrowGap = ARROW_GAP + ARROW_TRAVEL + arrowLength();
    const float textTop = (BUBBLE_AT.y + TEXT_AT.y + TEXT_SIZE.y / 2) * canvasScale();
    Rect lit = bounds;
    for (const Rect& place : mask->holes)
        lit = lit.around(place);
    for (const Rect& holes : {bounds, lit}) {
        const float handGap = hand ? holes.min.y - hand->min.y + textTop + ARROW_GAP - BOX_HALF : 0;
        for (const auto& [fits, height] : placesBeside(holes, !hand, arrowGap, handGap))
            if (fits && boxFits(height, hand))
                return height;
    }
    // At the other edge, where no room beside them is free.
    const float otherEdge = Screen::HEIGHT - edge;
    if (boxFits(otherEdge, hand))
        return otherEdge;
    // The holes stay uncovered all the same.
    const BoxPlaces close(bounds, BOX_GAP);
    return close.belowFitsScreen() ? close.below : std::min(close.above, Screen::HEIGHT - BOX_HALF_WITH_SKIP);
}

float TutorialOverlay::edgeAwayFromHoles() const {
    // With the skip button on the rim that faces the screen's edge, away from the arrow.
    const float half = skipBtn->activeSelf() ? BOX_HALF_WITH_SKIP : BOX_HALF;
    return middle.y > Screen::HEIGHT / 2.f ? half : Screen::HEIGHT - half;
}

bool TutorialOverlay::boxFits(float boxHeight, const std::optional<Rect>& hand) const {
    const Rect box = centred({Screen::size().x / 2, boxHeight}, {BOX_SIZE.x * canvasScale(), 2 * BOX_HALF});
    if (box.min.y < 0 || box.max.y > Screen::HEIGHT || overlapsAny(box, mask->holes))
        return false;
    if (hand && !hand->intersection(textOnScreen(boxHeight)).isEmpty())
        return false;
    return !skipBtn->activeSelf() || skipPlaceFor(boxHeight, boxHeight > bounds.center().y).has_value();
}

Vec2 TutorialOverlay::skipPlaceAt(float boxHeight) const {
    const bool aboveHoles = boxHeight > bounds.center().y;
    const float rim = aboveHoles ? SKIP_RIM_Y : -SKIP_RIM_Y;
    return skipPlaceFor(boxHeight, aboveHoles).value_or(Vec2(SKIP_RIGHT_X, boxHeight / canvasScale() + rim));
}

std::optional<Vec2> TutorialOverlay::skipPlaceFor(float boxHeight, bool aboveHoles) const {
    // First on the rim away from the holes, out of the arrow's way; but never over anything that is lit.
    const float scale = canvasScale();
    const float away = aboveHoles ? SKIP_RIM_Y : -SKIP_RIM_Y;
    const Vec2 places[] = {{SKIP_RIGHT_X, away}, {SKIP_RIGHT_X, -away}, {SKIP_MIDDLE_X, away}, {SKIP_MIDDLE_X, -away}};
    for (const Vec2& place : places) {
        const Rect button =
            centred({Screen::size().x / 2 + place.x * scale, boxHeight + place.y * scale}, SKIP_SIZE * scale);
        if (isOnScreen(button) && !overlapsAny(button, mask->holes))
            return Vec2(place.x, boxHeight / scale + place.y);
    }
    return std::nullopt;
}

TutorialOverlay::Aim TutorialOverlay::aimFromBox(float boxHeight) const {
    const float side = boxHeight > bounds.center().y ? 1 : -1;
    return {{bounds.center().x, (side > 0 ? bounds.max.y : bounds.min.y) + side * ARROW_GAP}, {0, side}};
}

std::optional<TutorialOverlay::Aim> TutorialOverlay::aimArrow(float boxHeight, const std::vector<Rect>& named) const {
    // From the box first, which it points away from; else from wherever it lies over neither the text, nor the skip
    // button, nor anything lit.
    const Aim fromBox = aimFromBox(boxHeight);
    const float side = fromBox.back.y;
    const Vec2 centre = bounds.center();
    const Aim aims[] = {fromBox,
                        {{centre.x, (side > 0 ? bounds.min.y : bounds.max.y) - side * ARROW_GAP}, {0, -side}},
                        {{bounds.min.x - ARROW_GAP, centre.y}, {-1, 0}},
                        {{bounds.max.x + ARROW_GAP, centre.y}, {1, 0}}};
    std::vector<Rect> avoid = named;
    avoid.push_back(textOnScreen(boxHeight));
    if (skipBtn->activeSelf()) {
        const float scale = canvasScale();
        avoid.push_back(centred(Vec2(Screen::size().x / 2, 0) + skipPlaceAt(boxHeight) * scale, SKIP_SIZE * scale));
    }
    for (const Aim& aim : aims) {
        const Rect box = arrowReach(aim);
        if (isOnScreen(box) && !overlapsAny(box, avoid))
            return aim;
    }
    return std::nullopt;
}

Rect TutorialOverlay::arrowReach(const Aim& aim) const {
    const Sprite sprite("arrow");
    const float scale = canvasScale();
    return spriteOnScreen(sprite, aim.tip, angleOf(aim), scale)
        .around(spriteOnScreen(sprite, aim.tip + aim.back * ARROW_TRAVEL, angleOf(aim), scale));
}

Rect TutorialOverlay::textOnScreen(float boxHeight) const {
    const float scale = canvasScale();
    return centred(Vec2(Screen::size().x / 2, boxHeight) + (BUBBLE_AT + TEXT_AT) * scale, TEXT_SIZE * scale);
}

float TutorialOverlay::arrowLength() const {
    return Sprite("arrow").size().y * canvasScale();
}

float TutorialOverlay::canvasScale() const {
    return object().getInParents<Canvas>()->scaleFactor();
}

void TutorialOverlay::placePointer(const char* sprite, Vec2 near, Vec2 far, float angle) {
    const float beat = (1 - std::cos((Time::time() - shownAt) * 2 * math::PI)) / 2;
    const Vec2 point = math::lerp(far, near, beat) / canvasScale();
    arrow->sprite = sprite;
    const Vec2 size = arrow->sprite.size();
    arrow->rect().place(at(point.x, point.y, size.x, size.y)
                            .from(Anchor::BottomLeft)
                            .withPivot(arrow->sprite ? arrow->sprite.info()->pivot : Anchor::Center));
    arrow->object().setAngle(angle);
}
