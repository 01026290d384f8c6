/*
 * Keeps one pool for each integer type and passes requests on to it.
 */
#include "services/pool/PoolManager.h"

bool PoolManager::AddPool(int type, PoolTemplate poolObjectPrefab, int initializeCount) {
    // For a type already present try_emplace constructs nothing, so no initial copies are made.
    return pools.try_emplace(type, std::move(poolObjectPrefab), initializeCount).second;
}

bool PoolManager::HasPoolWithType(int type) const {
    return pools.contains(type);
}

PoolObject* PoolManager::GetObjectByType(int type, const RecycleParams& param) {
    const auto pool = pools.find(type);
    return pool == pools.end() ? nullptr : &pool->second.GetObjectFromPool(param);
}

void PoolManager::Destroy() {
    pools.clear();
}
