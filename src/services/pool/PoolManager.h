#pragma once

#include "services/pool/ObjectPooler.h"

#include <map>

/// Object pools by type.
class PoolManager {
public:
    /// False when the type has a pool already; that one stays.
    bool AddPool(int type, PoolTemplate poolObjectPrefab, int initializeCount = 0);
    bool HasPoolWithType(int type) const;
    /// Null when the type has no pool.
    PoolObject* GetObjectByType(int type, const RecycleParams& param);
    /// Forgets the pools; their objects go with their scene.
    void Destroy();

private:
    std::map<int, ObjectPooler> pools;
};
