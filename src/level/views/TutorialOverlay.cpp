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
/// The text box, with the fairy: from its middle to its edge; and to the rim that also holds the skip button.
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

/// Where the text box's middle may stand beside the holes, `gap` away from them.
struct BoxPlaces {
    BoxPlaces(const Rect& holes, float gap)
        : above(holes.max.y + gap + BOX_HALF), below(holes.min.y - gap - BOX_HALF) {}

    bool aboveFitsBands() const { return above + BOX_HALF_WITH_SKIP <= Screen::HEIGHT - TOP_BAND; }
    bool belowFitsBands() const { return below - BOX_HALF_WITH_SKIP >= BOTTOM_BAND; }
    bool belowFitsScreen() const { return below - BOX_HALF_WITH_SKIP >= 0; }

    float above, below;
};

/// Below the holes it covers the buttons that wait for the step's end rather than what the step is about, and the HUD
/// is left free where the screen has room. A step that the arrow points at, a button or a cell to tap, is below the
/// holes, over the bottom bar if need be, before it is above: above a button lies the window that it belongs to. The
/// arrow goes between the box and the holes where there is room for it, else over the box's rim.
float boxHeightFor(const Rect& holes, bool withArrow, float arrowGap) {
    const BoxPlaces close(holes, BOX_GAP);
    if (!withArrow) {
        if (close.belowFitsBands())
            return close.below;
        if (close.aboveFitsBands())
            return close.above;
    } else {
        const BoxPlaces roomy(holes, arrowGap);
        for (const auto& [fits, place] : {std::pair(roomy.belowFitsBands(), roomy.below),
                                          {close.belowFitsBands(), close.below},
                                          {close.belowFitsScreen(), close.below},
                                          {roomy.aboveFitsBands(), roomy.above},
                                          {close.aboveFitsBands(), close.above}}) {
            if (fits)
                return place;
        }
    }
    // The holes stay uncovered all the same.
    return close.belowFitsScreen() ? close.below : std::min(close.above, Screen::HEIGHT - BOX_HALF_WITH_SKIP);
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

    SceneObject& box = addBox(root, "TutorialText", at(0, 0, 700, 240).from(Anchor::Bottom));
    overlay.descriptionContainer = box;
    SceneObject& bubble = addImage(box, "Bubble", "bubble", at(84, 0, 524, 240)).object();
    overlay.descriptionText = addText(bubble, "Text", "", Kit::body(34).colored(Kit::PLUM), at(6, 16, 444, 150));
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

void TutorialOverlay::setHoles(std::vector<Rect> holes, bool withArrow, const std::vector<Rect>& named) {
    bounds = holes.empty() ? Rect() : holes.front();
    for (const Rect& hole : holes)
        bounds = {glm::min(bounds.min, hole.min), glm::max(bounds.max, hole.max)};
    mask->holes = std::move(holes);
    mask->holes.insert(mask->holes.end(), named.begin(), named.end());

    // The arrow stands between the box and the holes, where there is room for it.
    const float arrowGap = ARROW_GAP + ARROW_TRAVEL + arrowLength();
    const float boxHeight = boxHeightFor(bounds, withArrow, arrowGap);
    boxIsAbove = boxHeight > bounds.center().y;
    descriptionContainer->rect().anchoredPosition = {0, boxHeight / canvasScale()};
    skipPlace = skipPlaceFor(boxHeight);
    placeSkip();
}

Vec2 TutorialOverlay::skipPlaceFor(float boxHeight) const {
    // First on the rim away from the holes, out of the arrow's way; but never over anything that is lit.
    const float scale = canvasScale();
    const float away = boxIsAbove ? SKIP_RIM_Y : -SKIP_RIM_Y;
    const Vec2 places[] = {{SKIP_RIGHT_X, away}, {SKIP_RIGHT_X, -away}, {SKIP_MIDDLE_X, away}, {SKIP_MIDDLE_X, -away}};
    const Rect screen{{}, Screen::size()};
    for (const Vec2& place : places) {
        const Vec2 centre(Screen::size().x / 2 + place.x * scale, boxHeight + place.y * scale);
        const Rect button{centre - SKIP_SIZE * (scale / 2), centre + SKIP_SIZE * (scale / 2)};
        const bool onScreen = button.intersection(screen).size() == button.size();
        if (onScreen && std::ranges::none_of(
                            mask->holes, [&button](const Rect& hole) { return !hole.intersection(button).isEmpty(); }))
            return {place.x, boxHeight / scale + place.y};
    }
    return {places[0].x, boxHeight / scale + places[0].y};
}

float TutorialOverlay::arrowLength() const {
    return Sprite("arrow").size().y * canvasScale();
}

float TutorialOverlay::canvasScale() const {
    return object().getInParents<Canvas>()->scaleFactor();
}

void TutorialOverlay::pointAtHoles() {
    // It comes from the text box, over which it lies rather than over what the player reads.
    const float side = boxIsAbove ? 1 : -1;
    const Vec2 edge(bounds.center().x, (side > 0 ? bounds.max.y : bounds.min.y) + side * ARROW_GAP);
    placePointer("arrow", edge, edge + Vec2(0, side * ARROW_TRAVEL), side > 0 ? 0 : 180);
}

void TutorialOverlay::showSwipe(Vec2 from, Vec2 to) {
    placePointer("hand", to, from, 0);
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
