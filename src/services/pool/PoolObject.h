#pragma once

#include "platform/scene/SceneObject.h"

struct RecycleParams;

/// The base of pooled objects. One goes back to its pool by being deactivated.
class PoolObject : public Component {
public:
    /// Sets the object up for its next use; it is active by then.
    virtual void Recycle(const RecycleParams& /*recycleParams*/) {}
    /// Keeps an inactive object out of reuse, while something still reads it.
    virtual bool isReserved() const { return false; }
};

/// Makes one more active copy for a pool.
using PoolTemplate = std::function<PoolObject&()>;
