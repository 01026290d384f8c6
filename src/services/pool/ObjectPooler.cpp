/*
 * Keeps copies of a template and hands out the first inactive, unreserved one, or makes another.
 */
#include "services/pool/ObjectPooler.h"

ObjectPooler::ObjectPooler(PoolTemplate makeCopy, int initialObjectsCount) : poolObject(std::move(makeCopy)) {
    for (int i = 0; i < initialObjectsCount; ++i)
        poolObjects.emplace_back(poolObject())->object().setActive(false);
}

PoolObject& ObjectPooler::GetObjectFromPool(const RecycleParams& param) {
    const auto free = std::ranges::find_if(poolObjects, [](const PoolObject* each) {
        return each && !each->object().activeInHierarchy() && !each->isReserved();
    });
    PoolObject& taken = free != poolObjects.end() ? **free : *poolObjects.emplace_back(poolObject());
    // Activated before Recycle, which counts on an active object, and so no longer free for the
    // next search.
    taken.object().setActive(true);
    taken.Recycle(param);
    return taken;
}
