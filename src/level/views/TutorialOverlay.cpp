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
/// The text box, with the fairy and the skip button on it: from its middle to its top and bottom edges.
constexpr float BOX_ABOVE = 130;
constexpr float BOX_BELOW = 156;
/// Between the holes and the text box.
constexpr float BOX_GAP = 12;
/// The top and bottom of the screen hold the HUD and its buttons, which the box leaves free where it can.
constexpr float TOP_BAND = 210;
constexpr float BOTTOM_BAND = 175;

/// The height of the text box's middle: beside the holes, between the bands where it can.
float boxHeightFor(const Rect& holes) {
    const float above = holes.max.y + BOX_GAP + BOX_BELOW;
    const float below = holes.min.y - BOX_GAP - BOX_ABOVE;
    const bool fitsAbove = above + BOX_ABOVE <= Screen::HEIGHT - TOP_BAND;
    const bool fitsBelow = below - BOX_BELOW >= BOTTOM_BAND;
    // Below, it covers the buttons that wait for the step's end rather than what the step is about.
    if (fitsBelow)
        return below;
    if (fitsAbove)
        return above;
    // No side leaves the bands free: the holes stay uncovered, on the side with more room.
    const float roomAbove = Screen::HEIGHT - holes.max.y;
    return roomAbove > holes.min.y ? std::min(above, Screen::HEIGHT - BOX_ABOVE)
                                   : std::max(below, BOX_BELOW);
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

    // On the bubble's lower rim, where it covers nothing of the game.
    Button& skip =
        Kit::addButton(box, "SkipButton", "%tutorialSkip%", at(236, -118, 220, 72), Kit::Tint::Blue).button;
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
}

void TutorialOverlay::hide() {
    mask->raycastTarget = false;
    descriptionContainer->setActive(false);
    fadeTo(0);
}

void TutorialOverlay::fadeTo(float opacity) {
    for (SceneObject* part : {&mask->object(), &arrow->object()}) {
        killTweens(*part);
        tweenOpacity(*part, opacity, ANIMATION_TIME);
    }
}

void TutorialOverlay::setHoles(std::vector<Rect> holes) {
    bounds = holes.empty() ? Rect() : holes.front();
    for (const Rect& hole : holes)
        bounds = {glm::min(bounds.min, hole.min), glm::max(bounds.max, hole.max)};
    mask->holes = std::move(holes);

    const float boxHeight = boxHeightFor(bounds);
    boxIsAbove = boxHeight > bounds.center().y;
    descriptionContainer->rect().anchoredPosition = {0, boxHeight / canvasScale()};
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
