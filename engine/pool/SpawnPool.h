#pragma once
// A pool of reusable instances of named templates. The pool is a component on its group
// object: despawned instances wait there, inactive, and destroying the group destroys the pool,
// its waiting instances and the instances it has out (pending delayed despawns die with it).
//
// Rules:
//   - Spawn reuses a waiting instance of the template, else builds one (TemplateRegistry);
//     an unknown template gives null.
//   - Despawning an object this pool did not hand out (or already took back) is ignored with
//     a warning.
//   - An instance destroyed while out (say with its parent) is dropped and never handed out again.
//   - A delayed despawn is forgotten if the instance comes back earlier (and so never takes back
//     a later spawn of the same instance).
//   - Instances reserved ahead of need are handed out only where Spawn would build one.
//   - Constant time: each template has its own free list (the instance waiting longest is handed
//     out first), and the instances out are found by their id.
#include <cstdint>
#include <deque>
#include <list>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

class SpawnPool : public Component {
public:
    // Its registry name; the group object's name when none is set before the pool wakes.
    const std::string& poolName() const { return poolName_; }
    void SetPoolName(std::string name);
    Transform* group() const { return transform(); }

    // Template names this pool knows, in the order it met them.
    const std::vector<std::string>& prefabs() const { return prefabs_; }
    // Knows the template and keeps at least preloadAmount instances of it waiting (made when
    // the pool wakes, or at once when it is awake).
    void AddPrefab(const std::string& templateName, int preloadAmount = 0);

    // The instance is active, placed at the world position (the origin unless given) with no
    // rotation, under parent (the group unless given), and its IPoolable components got OnSpawned.
    Transform* Spawn(const std::string& templateName);
    Transform* Spawn(const std::string& templateName, Transform* parent);
    Transform* Spawn(const std::string& templateName, Vector3 position, Transform* parent = nullptr);

    // OnDespawned, then the instance is deactivated and moved under the group.
    void Despawn(Transform* instance);
    // After seconds of scaled time.
    void Despawn(Transform* instance, float seconds);
    void DespawnAll();
    bool IsSpawned(Transform* instance) const;
    // Takes an existing object in as an instance of the template: waiting (deactivated, under
    // the group) when despawn is set, else as handed out.
    void Add(Transform* instance, const std::string& templateName, bool despawn);

    // Instances handed out and still alive, in spawn order.
    std::vector<Transform*> spawned() const;
    int waitingCount(const std::string& templateName) const;
    // Instances of the template handed out and still alive.
    int spawnedCount(const std::string& templateName) const;
    // Makes instances of the template ahead of need, set aside until a Spawn finds none waiting
    // and would build one: it takes a set-aside instance instead, as if it had just been made
    // (GameObject::MakeNewest), so that what the game does stays as it would have been. Keeps at
    // least amount set aside.
    void Reserve(const std::string& templateName, int amount);

    // Registers the pool and makes the preloads.
    void Awake() override;
    // Runs the delayed despawns that are due.
    void Update() override;
    // Leaves the registry and destroys the instances that are out.
    void OnDestroy() override;

private:
    struct Instance {
        Ref<Transform> transform;
        std::string templateName;
        // Which hand-out of the instance this is.
        std::uint64_t serial = 0;
    };
    struct PendingDespawn {
        Ref<Transform> transform;
        std::uint64_t serial = 0;
        double time = 0;
    };

    void Know(const std::string& templateName);
    void Preload(const std::string& templateName, int amount);
    void Park(Instance instance);
    // A reserved instance of the template made newest, or null when none is left.
    GameObject* TakeReserved(const std::string& templateName);
    // The instance as handed out and still alive, or null (a dead one is forgotten).
    const Instance* FindSpawned(const Transform* instance) const;
    // The templateName's free list, without the instances that died while waiting.
    std::deque<Instance>& FreeList(const std::string& templateName) const;
    bool Tracks(const Transform* instance) const;
    void WarnNotSpawned(const Transform* instance) const;

    std::string poolName_;
    std::vector<std::string> prefabs_;
    std::vector<std::pair<std::string, int>> preloads_;
    // Out, in spawn order, and by instance id.
    mutable std::list<Instance> spawned_;
    mutable std::unordered_map<std::uint64_t, std::list<Instance>::iterator> spawnedById_;
    // Waiting, by template, oldest first.
    mutable std::unordered_map<std::string, std::deque<Instance>> free_;
    // Made ahead of need and never handed out, by template (see Reserve).
    std::unordered_map<std::string, std::deque<Ref<Transform>>> reserved_;
    std::vector<PendingDespawn> pending_;
    std::uint64_t nextSerial_ = 0;
    bool awake_ = false;
};

}  // namespace engine
