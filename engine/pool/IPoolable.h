#pragma once
// Implemented by components of pooled objects that keep state: a pool calls these on every
// active component of an instance that implements them, after handing it out (the instance is
// active and placed) and before taking it back (still active).
namespace engine {

class SpawnPool;

class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawned(SpawnPool* pool) = 0;
    virtual void OnDespawned(SpawnPool* pool) = 0;
};

}  // namespace engine
