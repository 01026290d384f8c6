/*
 * Sways a cloud without end: Scale tweens its height and shape to one extreme, then runs again to
 * reach the other.
 */
#include "meta/map/CloudAnimator.h"

#include "platform/core/Random.h"
#include "platform/motion/Tween.h"

void CloudAnimator::start() {
    RandomStream random(seed_);
    originalPosition = object().position();
    animationDistance = random.range(0.2f, 0.4f);
    animationDuration = random.range(2.f, 4.f);
    wide_ = random.range(0, 2) == 0;
    Scale();
}

void CloudAnimator::Scale() {
    wide_ = !wide_;
    const Vec3 scale = wide_ ? Vec3(1.1f, 0.9f, 1) : Vec3(0.9f, 1.1f, 1);
    const float y = originalPosition.y + (wide_ ? -animationDistance : animationDistance);
    tweenMoveY(object(), y, animationDuration).ease(Ease::InOutBack);
    // Only this tween restarts the cycle; both last equally long, and a second callback would flip
    // wide_ twice.
    tweenScale(object(), scale, animationDuration).ease(Ease::InOutBack).onComplete({this, &CloudAnimator::Scale});
}
