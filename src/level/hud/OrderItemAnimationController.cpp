/*
 * Init gathers the goals, each call adding one and replacing the destination; StartAnimation then
 * runs a single sequence that ends in arrive.
 */
#include "level/hud/OrderItemAnimationController.h"

#include "board/DropComponent.h"
#include "pieces/tokens/SolidToken.h"
#include "platform/motion/Tween.h"

namespace {

constexpr float moveTime = 0.8f;

} // namespace

void OrderItemAnimationController::Init(Vec3 position, OrderItemAnimationComplete onArrival, OrderItem* item) {
    orderItemPosition = position;
    goals.push_back({std::move(onArrival), item});
    token = object().get<BasicToken>();
}

void OrderItemAnimationController::StartAnimation() {
    token->SetOverSortingLayer(SortingLayer::Menu);
    if (token->shadow)
        token->shadow->setActive(false);
    // A drop still in progress would move the piece against the tween.
    if (auto* fall = object().get<DropComponent>())
        fall->EndDrop();

    // Over the 0.8 seconds of the flight, z goes to 1 in the first 0.4 and back to 0 in the rest.
    const auto rise = [this](float from, float to) {
        return tweenValue(this, from, to, moveTime / 2, [this](float z) { token->setZ(z); });
    };
    Sequence(this)
        .append(tweenMove(object(), orderItemPosition, moveTime).ease(Ease::InOutQuad))
        .insert(0, rise(token->z(), 1))
        .insert(moveTime / 2, rise(1, 0).ease(Ease::Linear))
        .onComplete({this, &OrderItemAnimationController::arrive});
}

void OrderItemAnimationController::arrive() {
    // The callbacks receive the token, so they have to run before it is killed.
    for (const Goal& goal : goals)
        goal.onComplete(token, goal.orderItem);
    token->orderItemAnimation = false;
    token->Kill();
    object().remove(*this);
}
