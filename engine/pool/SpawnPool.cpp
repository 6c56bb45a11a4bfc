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

template <typename F>
void SendToPoolables(Transform* instance, F&& send) {
    for (IPoolable* p : instance->gameObject()->GetComponentsInChildren<IPoolable>()) send(p);
}

}  // namespace

void SpawnPool::SetPoolName(std::string name) {
    if (name == poolName_) return;
    if (awake_) PoolManager::Remove(this);
    poolName_ = std::move(name);
    if (awake_) PoolManager::Add(this);
}

void SpawnPool::Awake() {
    awake_ = true;
    if (poolName_.empty()) poolName_ = gameObject()->name();
    PoolManager::Add(this);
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
    waiting_.clear();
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
    for (int i = waitingCount(templateName); i < amount; ++i) {
        GameObject* go = TemplateRegistry::Instantiate(templateName, transform());
        if (!go) return;
        go->SetActive(false);
        waiting_.push_back({go->transform(), templateName, ++nextSerial_});
    }
}

void SpawnPool::Prune() const {
    std::erase_if(spawned_, [](const Instance& i) { return Gone(i.transform); });
    std::erase_if(waiting_, [](const Instance& i) { return Gone(i.transform); });
}

const SpawnPool::Instance* SpawnPool::FindSpawned(const Transform* instance) const {
    if (!instance) return nullptr;
    Prune();
    for (const Instance& i : spawned_)
        if (i.transform.get() == instance) return &i;
    return nullptr;
}

bool SpawnPool::Tracks(const Transform* instance) const {
    if (FindSpawned(instance)) return true;
    return std::any_of(waiting_.begin(), waiting_.end(),
                       [&](const Instance& i) { return i.transform.get() == instance; });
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
    Prune();
    Instance inst;
    auto it = std::find_if(waiting_.begin(), waiting_.end(),
                           [&](const Instance& i) { return i.templateName == templateName; });
    if (it != waiting_.end()) {
        inst = *it;
        waiting_.erase(it);
    } else {
        GameObject* go = TemplateRegistry::Instantiate(templateName, transform());
        if (!go) return nullptr;
        Know(templateName);
        inst.transform = go->transform();
        inst.templateName = templateName;
    }
    inst.serial = ++nextSerial_;
    Transform* t = inst.transform.get();
    t->SetParent(parent ? parent : transform());
    t->SetPosition(position);
    t->SetRotationZ(0);
    t->gameObject()->SetActive(true);
    spawned_.push_back(inst);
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
    Instance inst = *found;
    std::erase_if(spawned_, [&](const Instance& i) { return i.transform.get() == instance; });
    SendToPoolables(instance, [this](IPoolable* p) { p->OnDespawned(this); });
    if (!Gone(inst.transform)) Park(std::move(inst));
}

void SpawnPool::Park(Instance instance) {
    Transform* t = instance.transform.get();
    t->gameObject()->SetActive(false);
    t->SetParent(transform());
    waiting_.push_back(std::move(instance));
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
    pending_.push_back({found->transform, found->serial, Time::timeAsDouble() + seconds});
}

void SpawnPool::Update() {
    if (pending_.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<PendingDespawn> due;
    std::erase_if(pending_, [&](const PendingDespawn& p) {
        if (p.time > now + 1e-5) return false;
        due.push_back(p);
        return true;
    });
    for (const PendingDespawn& p : due) {
        const Instance* inst = FindSpawned(p.transform.get());
        if (inst && inst->serial == p.serial) Despawn(p.transform.get());
    }
}

void SpawnPool::DespawnAll() {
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
    if (despawn)
        Park(std::move(inst));
    else
        spawned_.push_back(std::move(inst));
}

std::vector<Transform*> SpawnPool::spawned() const {
    Prune();
    std::vector<Transform*> out;
    for (const Instance& i : spawned_) out.push_back(i.transform.get());
    return out;
}

int SpawnPool::waitingCount(const std::string& templateName) const {
    Prune();
    return static_cast<int>(std::count_if(waiting_.begin(), waiting_.end(),
                                          [&](const Instance& i) { return i.templateName == templateName; }));
}

}  // namespace engine
