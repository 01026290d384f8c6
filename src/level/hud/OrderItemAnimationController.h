#pragma once

#include "board/model/TokenList.h"
#include "platform/scene/SceneObject.h"

class OrderItem;

/// The order item is null for an ingredient.
using OrderItemAnimationComplete = Callback<BasicToken*, OrderItem*>;

/// Flies the piece on its object to a goal icon, puts it back in its pool there, and removes itself.
class OrderItemAnimationController final : public Component {
public:
    /// A piece that serves several goals flies to the last, and its arrival is reported to each.
    void Init(Vec3 position, OrderItemAnimationComplete onArrival, OrderItem* item);
    void StartAnimation();

private:
    struct Goal {
        OrderItemAnimationComplete onComplete;
        OrderItem* orderItem;
    };

    void arrive();

    std::vector<Goal> goals;
    BasicToken* token = nullptr;
    Vec3 orderItemPosition;
};
