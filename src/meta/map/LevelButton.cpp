/*
 * Shows one level on the map and opens its start menu on a click. SetStatus sets the face
 * outright, while ShowUnblockAnimation gets to the open state through a hop, with reveal changing
 * the face at the top. The glow is a routine that setActivated starts and stops. It takes its
 * colour from SetSprite, so the status has to be set before the glow starts.
 */
#include "meta/map/LevelButton.h"

#include "meta/map/MapIslandController.h"
#include "meta/map/MapManager.h"
#include "platform/scene/Camera.h"
#include "shell/Managers.h"
#include "shell/navigation/UIManager.h"

namespace {

constexpr float OPEN_LABEL_Y = 30;
constexpr float UNLOCK_HOP = 30;
constexpr float STAR_PAIR_X = 20;
constexpr float STAR_TRIPLE_X = 40;

Tween tweenHeight(SceneObject& target, float y, float duration) {
    return tweenAnchoredPosition(target, {target.rect().anchoredPosition.x, y}, duration);
}

} // namespace

void LevelButton::Init(int number) {
    levelNumber = number;
    levelName->text = std::to_string(number);
    scrollManager = Camera::main().object().getInParents<CameraParallaxScroll>();
}

void LevelButton::Click() {
    // A scroll of the camera that ends on the button must not open the menu.
    if (levelIsOpen && !scrollManager->cameraWasScrolled)
        manager<UIManager>().ShowLevelStartMenu(levelNumber);
}

void LevelButton::SetStatus(bool open, int levelType) {
    // A closed button stores its type as well, because reveal needs it later to pick the face.
    type = levelType;
    levelIsOpen = open;
    if (open) {
        SetSprite();
        levelName->rect().anchoredPosition.y = OPEN_LABEL_Y;
    } else {
        sprite->sprite = gray;
    }
}

void LevelButton::SetSprite() {
    // The cast turns a negative type into a huge index, so one test refuses both ends; a type out
    // of range keeps the present sprite and glow.
    if (const auto index = static_cast<std::size_t>(type); index < faces.size()) {
        sprite->sprite = faces[index].sprite;
        effectColor = faces[index].glow;
    }
}

// One star uses the middle slot, two use the outer slots at x -20 and 20, and three use all of
// them with the outer ones at -40 and 40. Other counts show none.
void LevelButton::SetStars(int count) {
    SetStarsPositions(count);
    stars[0]->setActive(count == 2 || count == 3);
    stars[1]->setActive(count == 1 || count == 3);
    stars[2]->setActive(count == 2 || count == 3);
}

void LevelButton::SetStarsPositions(int count) {
    const float x = count == 2 ? STAR_PAIR_X : STAR_TRIPLE_X;
    stars[0]->rect().anchoredPosition.x = -x;
    stars[2]->rect().anchoredPosition.x = x;
}

void LevelButton::ShowNewStars(int starsCount, OnComplete onComplete) {
    SetStars(starsCount);
    const Sequence sequence(this);
    float start = 0.5f;
    for (const auto& star : stars) {
        if (star->activeSelf()) {
            // The first visible star starts at 0.8 s and each further one 0.3 s later; as a tween
            // lasts 0.4 s, three stars overlap and end at 1.8 s.
            start += 0.3f;
            star->setScale(0);
            sequence.insert(start, tweenScale(*star, 1, 0.4f).ease(Ease::OutBack));
        }
    }
    sequence.appendInterval(0.5f).onComplete(std::move(onComplete));
}

void LevelButton::ShowUnblockAnimation(OnComplete onComplete) {
    SceneObject& face = sprite->object();
    SceneObject& label = levelName->object();
    Sequence(this)
        .appendInterval(0.5f)
        .append(tweenHeight(face, UNLOCK_HOP, 0.4f).ease(Ease::OutCubic))
        .join(tweenHeight(label, OPEN_LABEL_Y + UNLOCK_HOP, 0.4f).ease(Ease::OutCubic))
        .appendCallback({this, &LevelButton::reveal})
        .append(tweenHeight(face, 0, 0.6f).ease(Ease::OutBounce))
        .join(tweenHeight(label, OPEN_LABEL_Y, 0.4f).ease(Ease::OutBounce))
        .appendInterval(0.3f)
        .onComplete({this, [this, onComplete] { bounceIslandIfFirst(onComplete); }});
}

void LevelButton::reveal() {
    SetSprite();
    levelIsOpen = true;
    if (willActivated)
        setActivated(true);
}

void LevelButton::bounceIslandIfFirst(const OnComplete& onComplete) {
    auto& island = *object().getInParents<MapIslandController>();
    // reveal has already opened this button, so a count below 2 means that it is the first on its
    // island.
    if (std::ranges::count(island.object().getAllInChildren<LevelButton>(), true, &LevelButton::levelIsOpen) < 2)
        island.AnimateOpen(onComplete);
    else
        onComplete();
}

void LevelButton::setActivated(bool value) {
    // Setting the same value again leaves a running glow alone.
    if (std::exchange(_activated, value) == value)
        return;
    // Rings that already loop outlive the routine that started them, so each one also has its
    // tween killed and is hidden.
    glowing_.stop();
    for (const auto& ring : forGlowEffectImages) {
        killTweens(*ring);
        ring->object().setActive(false);
    }
    if (value)
        glowing_ = startRoutine(glow());
}

Routine LevelButton::glow() {
    for (Image* ring : forGlowEffectImages) {
        co_await seconds(0.3f);
        // Asked again before each ring, so once the player waits at a gate no further ring starts.
        if (object().getInParents<MapManager>()->isWaitingAtGate())
            co_return;
        // Halfway, at t 0.5, a ring has scale 2 and half of its alpha.
        const auto spread = [this, ring](float t) {
            ring->object().setScale(math::lerp(1.f, 3.f, t));
            ring->color = effectColor.withAlpha(effectColor.a * (1 - t));
        };
        // Sets the first state before the ring is shown, or it could appear for a moment at its
        // last size.
        spread(0);
        ring->object().setActive(true);
        tweenValue(ring, 0, 1, 1.5f, spread).ease(Ease::OutCubic).loops(-1);
    }
}
