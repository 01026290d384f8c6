#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

class OrderItem;

/// The order item is null for an ingredient.
using OrderItemAnimationComplete = Callback<BasicToken*, OrderItem*>;

/// Flies the piece on its object to a goal icon, puts it back in its pool there, and removes itself.
class OrderItemAnimationController final : public Component {
public:
    void Init(Vec3 position, OrderItemAnimationComplete onArrival, OrderItem* item);
    void StartAnimation();

private:
    void arrive();

    OrderItemAnimationComplete onComplete;
    OrderItem* orderItem = nullptr;
    BasicToken* token = nullptr;
    Vec3 orderItemPosition;
};
