#pragma once

#include "services/pool/PoolObject.h"

/// The copies of one template. It grows when all of them are in use, and never shrinks.
class ObjectPooler {
public:
    ObjectPooler(PoolTemplate makeCopy, int initialObjectsCount);

    /// The oldest free copy, or a new one, set up with `param`.
    PoolObject& GetObjectFromPool(const RecycleParams& param);

    std::vector<Ref<PoolObject>> poolObjects;

private:
    PoolTemplate poolObject;
};
