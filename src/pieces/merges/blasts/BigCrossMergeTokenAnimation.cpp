/*
 * Moves a piece in two legs, first to a turning point and then to the target, rotating it on the
 * way. Each frame closes a share of the gap that remains, so a step depends on where the piece is
 * now, not on where it started. On arrival the callback runs and the component removes itself.
 */
#include "pieces/merges/blasts/BigCrossMergeTokenAnimation.h"

#include "pieces/motion/Approach.h"
#include "pieces/tokens/BasicToken.h"

namespace {
constexpr float DRAWN_BACK_DEGREES = -22.6f;
constexpr float ARRIVAL_DEGREES = -179;
constexpr float DRAWN_BACK_Z = 0.35f;
} // namespace

void BigCrossMergeTokenAnimation::StartAnimation(Vec3 target, Vec3 turningPoint) {
    token.SetOverSortingLayer();
    targetPoint = target;
    tempPoint = turningPoint;
}

void BigCrossMergeTokenAnimation::update() {
    currentLerpTime += Time::deltaTime;
    const float perc = approachShare(currentLerpTime, 1, 0.4f);
    token.setPosition(math::lerp(token.position(), animationOverPart ? targetPoint : tempPoint, perc));
    object().setAngle(math::lerp(object().angle(), animationOverPart ? ARRIVAL_DEGREES : DRAWN_BACK_DEGREES, perc));

    if (!animationOverPart) {
        token.setZ(math::lerp(token.z(), DRAWN_BACK_Z, perc));
        if (math::equal(token.position(), tempPoint)) {
            // The clock restarts for the second leg, instead of carrying over the first leg's
            // time.
            currentLerpTime = 0;
            animationOverPart = true;
        }
    } else if (glm::distance(token.position(), targetPoint) < 0.1f) {
        complete(&token);
        object().remove(*this);
    }
}
