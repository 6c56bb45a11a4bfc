/*
 * Hands out instances of templates and takes them back for reuse instead of destroying them. An
 * instance is either in spawned_, with spawnedById_ holding an iterator to it under its id, or
 * parked inactive in free_ under its template name; those two spawned containers must change
 * together. Reserved objects wait apart and enter the cycle at their first spawn. Timed despawns
 * queue in pending_ until Update finds them due. Instances destroyed from outside are dropped when
 * a lookup meets them.
 */
#include "engine/pool/SpawnPool.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"

namespace engine {
namespace {

bool Gone(const Ref<Transform>& t) {
    return !t || t->IsDestroying() || t->gameObject()->IsDestroying();
}

// The instance's id, read from the reference (so also once the instance died).
std::uint64_t IdOf(const Ref<Transform>& t) {
    const ObjectHandle h = t.handle();
    // Must give the same number as GetInstanceID, the key of spawnedById_. Generation 2 with index
    // 5 gives 2 * 2^32 + 5.
    return (std::uint64_t(h.generation) << 32) | h.index;
}

template <typename F>
void SendToPoolables(Transform* instance, F&& send) {
    for (IPoolable* p : instance->gameObject()->GetComponentsInChildren<IPoolable>()) send(p);
}

}  // namespace

void SpawnPool::SetPoolName(std::string name) {
    if (name == poolName_) return;
    // Remove looks the pool up under its current name, so it has to run before the name changes.
    // Before Awake the pool is not registered and the name alone is stored.
    if (awake_) PoolManager::Remove(this);
    poolName_ = std::move(name);
    if (awake_) PoolManager::Add(this);
}

void SpawnPool::Awake() {
    awake_ = true;
    if (poolName_.empty()) poolName_ = gameObject()->name();
    PoolManager::Add(this);
    // Amounts asked for before Awake were queued by AddPrefab; they are moved out so that the loop
    // runs over a list nothing else can alter.
    const auto preloads = std::move(preloads_);
    preloads_.clear();
    for (const auto& [name, amount] : preloads) Preload(name, amount);
}

void SpawnPool::OnDestroy() {
    PoolManager::Remove(this);
    pending_.clear();
    // Instances under the group go with it; the ones out elsewhere belong to the pool too.
    for (const Instance& inst : spawned_)
        if (!Gone(inst.transform) && !inst.transform->IsChildOf(transform()))
            Object::Destroy(inst.transform->gameObject());
    spawned_.clear();
    spawnedById_.clear();
    free_.clear();
    reserved_.clear();
}

void SpawnPool::Know(const std::string& templateName) {
    if (std::find(prefabs_.begin(), prefabs_.end(), templateName) == prefabs_.end()) prefabs_.push_back(templateName);
}

void SpawnPool::AddPrefab(const std::string& templateName, int preloadAmount) {
    Know(templateName);
    if (preloadAmount <= 0) return;
    if (awake_)
        Preload(templateName, preloadAmount);
    else
        preloads_.emplace_back(templateName, preloadAmount);
}

void SpawnPool::Preload(const std::string& templateName, int amount) {
    // The amount is a total, not an addition: with 3 waiting and 5 asked for, 2 are made. Reserved
    // and spawned instances do not count.
    for (int i = waitingCount(templateName); i < amount; ++i) {
        GameObject* go = TemplateRegistry::Instantiate(templateName, transform());
        if (!go) return;
        go->SetActive(false);
        free_[templateName].push_back({go->transform(), templateName, ++nextSerial_});
    }
}

std::deque<SpawnPool::Instance>& SpawnPool::FreeList(const std::string& templateName) const {
    std::deque<Instance>& list = free_[templateName];
    // Dead entries go before anyone counts the list. Asking about an unknown template leaves an
    // empty list behind.
    std::erase_if(list, [](const Instance& i) { return Gone(i.transform); });
    return list;
}

const SpawnPool::Instance* SpawnPool::FindSpawned(const Transform* instance) const {
    if (!instance) return nullptr;
    // The id is read through the pointer, so the caller must pass null or an object that still
    // exists. The result points into spawned_ and is good until that entry is erased.
    const auto found = spawnedById_.find(instance->GetInstanceID());
    if (found == spawnedById_.end()) return nullptr;
    if (Gone(found->second->transform)) {
        spawned_.erase(found->second);
        spawnedById_.erase(found);
        return nullptr;
    }
    return &*found->second;
}

bool SpawnPool::Tracks(const Transform* instance) const {
    if (FindSpawned(instance)) return true;
    for (const auto& [name, list] : free_)
        for (const Instance& i : list)
            if (i.transform.get() == instance) return true;
    return false;
}

void SpawnPool::WarnNotSpawned(const Transform* instance) const {
    Debug::LogWarning("Pool '" + poolName_ + "' did not spawn " +
                      (instance ? "'" + instance->gameObject()->name() + "'" : "null") + "; the despawn is ignored.");
}

Transform* SpawnPool::Spawn(const std::string& templateName) {
    return Spawn(templateName, Vector3{}, nullptr);
}

Transform* SpawnPool::Spawn(const std::string& templateName, Transform* parent) {
    return Spawn(templateName, Vector3{}, parent);
}

Transform* SpawnPool::Spawn(const std::string& templateName, Vector3 position, Transform* parent) {
    Instance inst;
    std::deque<Instance>& free = free_[templateName];
    while (!free.empty() && Gone(free.front().transform)) free.pop_front();
    if (!free.empty()) {
        inst = std::move(free.front());
        free.pop_front();
    } else {
        // Parked instances go first, the longest waiting one at the front, then reserved ones, and
        // a new one is made when both run out. An unknown template ends here with null and nothing
        // recorded.
        GameObject* go = TakeReserved(templateName);
        if (!go) go = TemplateRegistry::Instantiate(templateName, transform());
        if (!go) return nullptr;
        Know(templateName);
        inst.transform = go->transform();
        inst.templateName = templateName;
    }
    // Every spawn gets a new serial, also for a reused instance, so that a timed despawn can tell
    // this use from an earlier one.
    inst.serial = ++nextSerial_;
    Transform* t = inst.transform.get();
    t->SetParent(parent ? parent : transform());
    t->SetPosition(position);
    t->SetRotationZ(0);
    // Activated after parent, position and rotation are set, so code that runs on activation finds
    // a reused instance at its new place.
    t->gameObject()->SetActive(true);
    // Recorded before the callbacks, so an OnSpawned that despawns its own instance finds it known
    // to the pool.
    spawnedById_[t->GetInstanceID()] = spawned_.insert(spawned_.end(), inst);
    SendToPoolables(t, [this](IPoolable* p) { p->OnSpawned(this); });
    // An OnSpawned may have destroyed the instance.
    return inst.transform.get();
}

void SpawnPool::Despawn(Transform* instance) {
    const Instance* found = FindSpawned(instance);
    if (!found) {
        WarnNotSpawned(instance);
        return;
    }
    // A copy, because erasing the list entry ends the one found points to.
    Instance inst = *found;
    const auto at = spawnedById_.find(instance->GetInstanceID());
    // Taken off the records before the callbacks: an OnDespawned that despawns the same instance
    // again gets the warning instead of recursing.
    spawned_.erase(at->second);
    spawnedById_.erase(at);
    SendToPoolables(instance, [this](IPoolable* p) { p->OnDespawned(this); });
    // A callback may have destroyed the instance, and a dead one must not be parked.
    if (!Gone(inst.transform)) Park(std::move(inst));
}

void SpawnPool::Park(Instance instance) {
    Transform* t = instance.transform.get();
    t->gameObject()->SetActive(false);
    t->SetParent(transform());
    free_[instance.templateName].push_back(std::move(instance));
}

void SpawnPool::Despawn(Transform* instance, float seconds) {
    const Instance* found = FindSpawned(instance);
    if (!found) {
        WarnNotSpawned(instance);
        return;
    }
    if (seconds <= 0) {
        Despawn(instance);
        return;
    }
    // Nothing cancels this entry when the instance is despawned earlier; the stored serial makes
    // it harmless later.
    pending_.push_back({found->transform, found->serial, Time::timeAsDouble() + seconds});
}

void SpawnPool::Update() {
    if (pending_.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<PendingDespawn> due;
    // Due entries are moved out first, since callbacks run by Despawn may queue new timed despawns
    // and change pending_. The small tolerance lets an entry at 2.000005 go at time 2.
    std::erase_if(pending_, [&](const PendingDespawn& p) {
        if (p.time > now + 1e-5) return false;
        due.push_back(p);
        return true;
    });
    for (const PendingDespawn& p : due) {
        const Instance* inst = FindSpawned(p.transform.get());
        // If serial 7 was despawned by hand and the instance went out again as 8, the entry for 7
        // is skipped and the new use goes on.
        if (inst && inst->serial == p.serial) Despawn(p.transform.get());
    }
}

void SpawnPool::DespawnAll() {
    // Works on a snapshot and checks again before each despawn, because an OnDespawned may already
    // have sent others back.
    for (Transform* t : spawned())
        if (FindSpawned(t)) Despawn(t);
}

bool SpawnPool::IsSpawned(Transform* instance) const {
    return FindSpawned(instance) != nullptr;
}

void SpawnPool::Add(Transform* instance, const std::string& templateName, bool despawn) {
    if (!instance) return;
    if (Tracks(instance)) {
        Debug::LogWarning("Pool '" + poolName_ + "' already holds '" + instance->gameObject()->name() +
                          "'; it is not added again.");
        return;
    }
    Know(templateName);
    Instance inst{instance, templateName, ++nextSerial_};
    // Neither way calls the IPoolable callbacks: the instance is parked, which deactivates and
    // reparents it, or recorded as spawned just as it stands.
    if (despawn)
        Park(std::move(inst));
    else
        spawnedById_[instance->GetInstanceID()] = spawned_.insert(spawned_.end(), std::move(inst));
}

std::vector<Transform*> SpawnPool::spawned() const {
    std::vector<Transform*> out;
    for (auto it = spawned_.begin(); it != spawned_.end();) {
        if (Gone(it->transform)) {
            // The transform may be dead, so the key comes from the reference rather than from
            // GetInstanceID.
            spawnedById_.erase(IdOf(it->transform));
            it = spawned_.erase(it);
            continue;
        }
        out.push_back(it->transform.get());
        ++it;
    }
    return out;
}

void SpawnPool::Reserve(const std::string& templateName, int amount) {
    std::deque<Ref<Transform>>& reserved = reserved_[templateName];
    std::erase_if(reserved, [](const Ref<Transform>& t) { return Gone(t); });
    // Tops up to the amount like Preload, but into a separate store that waitingCount does not
    // see.
    for (int i = static_cast<int>(reserved.size()); i < amount; ++i) {
        GameObject* go = TemplateRegistry::Instantiate(templateName, transform());
        if (!go) return;
        go->SetActive(false);
        reserved.push_back(go->transform());
    }
}

GameObject* SpawnPool::TakeReserved(const std::string& templateName) {
    const auto found = reserved_.find(templateName);
    if (found == reserved_.end()) return nullptr;
    std::deque<Ref<Transform>>& reserved = found->second;
    while (!reserved.empty()) {
        const Ref<Transform> t = reserved.front();
        reserved.pop_front();
        if (Gone(t)) continue;
        GameObject* go = t->gameObject();
        // The object was made earlier but stands in for a fresh Instantiate, so it is marked
        // newest when handed out.
        go->MakeNewest();
        return go;
    }
    return nullptr;
}

int SpawnPool::spawnedCount(const std::string& templateName) const {
    int count = 0;
    // Dead entries are skipped but left in place, so counting does not disturb the iterators in
    // spawnedById_.
    for (const Instance& inst : spawned_)
        if (inst.templateName == templateName && !Gone(inst.transform)) ++count;
    return count;
}

int SpawnPool::waitingCount(const std::string& templateName) const {
    return static_cast<int>(FreeList(templateName).size());
}

}  // namespace engine
