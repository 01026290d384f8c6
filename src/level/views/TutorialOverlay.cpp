#include "level/views/TutorialOverlay.h"

#include "level/tutorial/GPTutorialView.h"
#include "level/views/LevelViews.h"
#include "platform/scene/Screen.h"
#include "services/sound/SoundManager.h"
#include "shell/views/Kit.h"

namespace {

constexpr float ANIMATION_TIME = 0.5f;
constexpr float SKIP_SHOWN_Y = -60;
constexpr float SKIP_HIDDEN_Y = 150;
constexpr float ARROW_TRAVEL = 85;
constexpr float ARROW_GAP = 4;
/// From the screen's edge to the middle of the text box.
constexpr float BOX_FROM_TOP = 235;
constexpr float BOX_FROM_BOTTOM = 170;

bool isInUpperHalf(const Rect& holes) {
    return holes.center().y > Screen::HEIGHT / 2 + 1;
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

    SceneObject& box = addBox(root, "TutorialText", at(0, 0, 700, 240));
    overlay.descriptionContainer = box;
    SceneObject& bubble = addImage(box, "Bubble", "bubble", at(84, 0, 524, 240)).object();
    overlay.descriptionText = addText(bubble, "Text", "", Kit::body(34).colored(Kit::PLUM), at(6, 4, 444, 176));
    addFairy(box);

    overlay.arrow = addImage(root, "Pointer", "arrow");

    Button& skip = Kit::addButton(root, "SkipButton", "%tutorialSkip%",
                                  at(150, SKIP_HIDDEN_Y, 260, 80).from(Anchor::TopLeft), Kit::Tint::Blue)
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
    skipBtn->rect().anchoredPosition.y = SKIP_HIDDEN_Y;
    fadeTo(1, SKIP_SHOWN_Y);

    descriptionText->text = text;
    descriptionContainer->setActive(true);
    killTweens(*descriptionContainer);
    descriptionContainer->setScale(0.6f);
    tweenScale(*descriptionContainer, 1.f, 0.3f).ease(Ease::OutBack);
}

void TutorialOverlay::hide() {
    mask->raycastTarget = false;
    descriptionContainer->setActive(false);
    fadeTo(0, SKIP_HIDDEN_Y);
}

void TutorialOverlay::fadeTo(float opacity, float skipButtonY) {
    for (SceneObject* part : {&mask->object(), &arrow->object()}) {
        killTweens(*part);
        tweenOpacity(*part, opacity, ANIMATION_TIME);
    }
    killTweens(*skipBtn);
    tweenAnchoredPosition(*skipBtn, {skipBtn->rect().anchoredPosition.x, skipButtonY}, ANIMATION_TIME);
}

void TutorialOverlay::setHoles(std::vector<Rect> holes) {
    bounds = holes.empty() ? Rect() : holes.front();
    for (const Rect& hole : holes)
        bounds = {glm::min(bounds.min, hole.min), glm::max(bounds.max, hole.max)};
    mask->holes = std::move(holes);

    RectTransform& box = descriptionContainer->rect();
    const bool atBottom = isInUpperHalf(bounds);
    box.anchorMin = box.anchorMax = atBottom ? Anchor::Bottom : Anchor::Top;
    box.anchoredPosition = {0, atBottom ? BOX_FROM_BOTTOM : -BOX_FROM_TOP};
}

void TutorialOverlay::pointAtHoles() {
    // It points from the middle of the screen outwards, so that it never leaves the screen.
    const float side = isInUpperHalf(bounds) ? -1 : 1;
    const Vec2 edge(bounds.center().x, (side > 0 ? bounds.max.y : bounds.min.y) + side * ARROW_GAP);
    placePointer("arrow", edge, edge + Vec2(0, side * ARROW_TRAVEL), side > 0 ? 0 : 180);
}

void TutorialOverlay::showSwipe(Vec2 from, Vec2 to) {
    placePointer("hand", to, from, 0);
}

void TutorialOverlay::placePointer(const char* sprite, Vec2 near, Vec2 far, float angle) {
    const float beat = (1 - std::cos((Time::time() - shownAt) * 2 * math::PI)) / 2;
    const Vec2 point = math::lerp(far, near, beat) / object().getInParents<Canvas>()->scaleFactor();
    arrow->sprite = sprite;
    const Vec2 size = arrow->sprite.size();
    arrow->rect().place(at(point.x, point.y, size.x, size.y)
                            .from(Anchor::BottomLeft)
                            .withPivot(arrow->sprite ? arrow->sprite.info()->pivot : Anchor::Center));
    arrow->object().setAngle(angle);
}
