/*
 * Moves a story character about the stage by tweening its place, scale and colour. Subclasses
 * choose the scales, and either change in place through `brighten` and `dim` or also change layers
 * through `stepForward` and `stepBack`. `isShowed` flips as soon as a change begins, so a step
 * that runs later can tell whether it is still wanted.
 */
#include "meta/comics/characters/ComicsCharacterController.h"

#include "platform/motion/Animator.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr Color WHITE;
/// A listener steps back into the shade, so that the speaker stands out.
constexpr Color GREY{0.5f, 0.5f, 0.5f, 1};
// Half a second: one leg of the slide in `stepBack`, and the wait of a late `brighten`.
constexpr float HALF_TIME = ComicsCharacterController::tweenTime / 2;

} // namespace

void ComicsCharacterController::AwakeMove() {
    tweenMove(object(), defaultPosition, tweenTime);
}

void ComicsCharacterController::Remove() {
    killTweens(*this);
    // From x = -3 it slides to -23, and from x = 3 to 23; an x of exactly 0 counts as the right
    // side.
    tweenMoveX(object(), object().position().x + (isOnLeft() ? -OFFSTAGE : OFFSTAGE), HALF_TIME);
    // The slide lasts 0.5 s, so the object outlives it by a tenth of a second.
    object().destroyAfter(0.6f);
}

void ComicsCharacterController::Show(ShowComplete showed, bool /*hideWithSlide*/) {
    brighten(Vec3(1), std::move(showed));
}

void ComicsCharacterController::Hide(bool /*hideWithSlide*/) {
    dim(Vec3(0.8f));
}

void ComicsCharacterController::ChangeEmotion(int emotionId) {
    emotionChanged(emotionId);
}

void ComicsCharacterController::SetLayer(int layer) {
    for (SpriteRenderer* part : object().getAllInChildren<SpriteRenderer>(true))
        part->sortingLayer = layer;
}

void ComicsCharacterController::setMainColor(Color color) {
    _mainColor = color;
    for (SpriteRenderer* part : object().getAllInChildren<SpriteRenderer>(true))
        part->color = color;
}

void ComicsCharacterController::brighten(Vec3 scale, ShowComplete showed, bool late) {
    isShowed = true;
    // A late start waits 0.5 s and then runs for 0.5 s, so `showed` comes after 1 s either way.
    const float delay = late ? HALF_TIME : 0;
    fadeTo(WHITE, tweenTime - delay).delay(delay).onComplete({this, [this, showed] { showed(*this); }});
    tweenScale(object(), scale, tweenTime - delay).delay(delay);
}

void ComicsCharacterController::dim(Vec3 scale) {
    isShowed = false;
    fadeTo(GREY, tweenTime);
    tweenScale(object(), scale, tweenTime);
}

void ComicsCharacterController::stepForward(Vec3 scale, ShowComplete showed, bool withSlide) {
    if (!withSlide) {
        brighten(scale, std::move(showed));
        moveToLayer(SortingLayer::Spider);
        return;
    }
    // With a slide, the layer changes on arrival, after `showed` has been called, and not at the
    // start.
    const auto arrive = [this, showed] {
        showed(*this);
        moveToLayer(SortingLayer::Spider);
    };
    brighten(scale, {this, arrive}, true);
}

void ComicsCharacterController::stepBack(Vec3 scale, int layer, float slide) {
    if (slide == 0) {
        dim(scale);
        moveToLayer(layer);
        return;
    }
    isShowed = false;
    tweenScale(object(), scale, tweenTime);
    // Runs at the far end of the slide. If the character has been shown again by then, greying it
    // and sending it back would undo that, hence the test.
    const auto goBehind = [this, layer] {
        if (!isShowed) {
            fadeTo(GREY, HALF_TIME);
            moveToLayer(layer);
        }
    };
    // With defaultPosition.x = 3 and a slide of 8, it goes to -5 in 0.5 s, changes layer there,
    // and is back at 3 after 1 s.
    Sequence(this)
        .append(tweenMove(object(), defaultPosition - Vec3(slide, 0, 0), HALF_TIME).ease(Ease::OutCubic))
        .appendCallback({this, goBehind})
        .append(tweenMove(object(), defaultPosition, HALF_TIME).ease(Ease::InCubic));
}

void ComicsCharacterController::trigger(const SceneObject& figure, std::string_view clip) {
    if (Animator* animator = figure.getInChildren<Animator>(true))
        animator->setTrigger(clip);
}

Tween ComicsCharacterController::fadeTo(Color color, float duration) {
    // The starting colour is captured at the call, so a delayed fade starts from the colour of
    // that moment, not from the one at the end of the delay.
    return tweenValue(this, 0, 1, duration,
                      [this, from = _mainColor, color](float t) { setMainColor(math::lerp(from, color, t)); });
}

void ComicsCharacterController::moveToLayer(int layer) {
    frontLayer = layer;
    SetFrontLayer();
}
