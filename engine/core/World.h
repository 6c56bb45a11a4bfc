#pragma once
// Owns every GameObject and runs the object lifecycle: construction, activation, the
// per-frame Start/Update/LateUpdate passes and the destroy queue. One per engine.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

class Component;
class GameObject;
class Transform;

class World {
public:
    World();
    ~World();

    // --- scenes
    Scene* CreateScene(const std::string& name);
    Scene* FindScene(const std::string& name) const;
    Scene* activeScene() const { return activeScene_; }
    void SetActiveScene(Scene* scene) { activeScene_ = scene; }
    Scene* dontDestroyOnLoadScene() const { return ddolScene_; }
    std::vector<Scene*> loadedScenes() const;
    // The scene's place in loadedScenes(), or -1 when it is not listed there.
    int LoadedSceneIndex(const Scene* scene) const;
    void MarkLoaded(Scene* scene) { scene->loaded_ = true; }
    // Destroys every object of the scene at once and forgets it.
    void UnloadSceneImmediate(Scene* scene);
    // New root objects go to this scene while set (a scene under construction).
    void PushTargetScene(Scene* scene) { targetScenes_.push_back(scene); }
    void PopTargetScene() { targetScenes_.pop_back(); }

    // --- construction: inside a scope, Awake/OnEnable of new components wait for the scope's end.
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    bool constructing() const { return constructionDepth_ > 0; }

    // --- objects
    GameObject* CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void OnComponentAdded(Component* component, bool hasUpdate, bool hasLateUpdate);
    void OnComponentEnabledChanged(Component* component);
    void OnActiveChanged(GameObject* object);
    void OnParentChanged(GameObject* object, Transform* oldParent);
    // See GameObject::Renew.
    void Renew(GameObject* object);
    // See GameObject::MakeNewest.
    void MakeNewest(GameObject* object);

    void Destroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void DontDestroyOnLoad(Object* object);
    void DestroyAll();

    // All live objects in creation order (hidden ones included; lookups filter).
    template <typename F>
    void ForEachObject(F&& f) const {
        for (const auto& o : objects_)
            if (o) f(o.get());
    }
    std::size_t objectCount() const { return liveObjects_; }

    // --- frame passes
    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    // Marks the component's entry of the Update list after a change of its started, enabled or
    // asleep state.
    void RefreshRunnable(const Component* component);
    void RunDelayedDestroys(double now);
    void FlushDestroyQueue();

    // Sends an application event to every awake component of active objects.
    template <typename F>
    void ForEachAwakeComponent(F&& f);

private:
    void ActivateRecursive(GameObject* object, std::vector<GameObject*>& changed, bool parentActive);
    void RunActivation(Component* component);
    void RunDeactivation(Component* component);
    void CallOnDisable(Component* component);
    void DestroyGameObjectNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void CollectSubtree(GameObject* object, std::vector<GameObject*>& postOrder);
    void MoveSubtreeToScene(GameObject* object, Scene* scene);
    void CallDestroyCallbacks(Component* component);
    void ReleaseComponentSlots(Component* component);
    void DeleteGameObject(GameObject* object);
    void RemoveRoot(GameObject* object);
    void AddRoot(GameObject* object, Scene* scene);
    void CompactLists();
    // Moves the object to the end of objects_, as a new object (its old place is left empty).
    void PlaceLastInCreationOrder(GameObject* object);
    // Moves a listed component to the end of one update list, index being its place there (the
    // old place is left empty).
    void PlaceLastIn(std::vector<Component*>& list, int& index, Component* component);
    // Moves a component to the end of the Update list, its runnable mark with it.
    void PlaceLastInUpdates(Component* component);
    // A buffer for one pass: the spare, emptied, with the room it grew to (empty when a pass
    // further up the stack holds it).
    template <typename T>
    static std::vector<T> TakeSpare(std::vector<T>& spare) {
        std::vector<T> taken = std::move(spare);
        taken.clear();
        return taken;
    }
    // Keeps an emptied buffer as the spare when it holds more room than the spare.
    template <typename T>
    static void KeepSpare(std::vector<T>& spare, std::vector<T>&& used) {
        used.clear();
        if (used.capacity() > spare.capacity()) spare = std::move(used);
    }

    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    Scene* ddolScene_ = nullptr;
    std::vector<Scene*> targetScenes_;
    int nextSceneHandle_ = 1;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t liveObjects_ = 0;
    std::size_t deadObjectSlots_ = 0;
    std::vector<Component*> updateList_;
    // Beside each entry of the Update list: 1 while its component would run (started, enabled,
    // awake). The pass reads these marks eight at a time, so the many components that wait
    // (pooled, switched off, asleep) cost it next to nothing.
    std::vector<std::uint8_t> updateRunnable_;
    std::vector<Component*> lateUpdateList_;
    std::size_t deadUpdateSlots_ = 0;
    std::vector<ObjectHandle> startQueue_;
    // Emptied buffers kept for the next start pass and activation change (see KeepSpare).
    std::vector<ObjectHandle> spareStartQueue_;
    std::vector<GameObject*> spareChanged_;
    std::vector<ObjectHandle> spareHandles_;
    std::vector<ObjectHandle> spareDeferred_;
    // MakeNewest's lists.
    std::vector<GameObject*> newestObjects_;
    std::vector<Component*> newestUpdating_;
    std::vector<Component*> newestLateUpdating_;
    std::vector<ObjectHandle> destroyQueue_;
    struct DelayedDestroy {
        ObjectHandle handle;
        double time;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    int constructionDepth_ = 0;
    std::vector<ObjectHandle> deferredComponents_;
    bool flushing_ = false;
};

}  // namespace engine

#include "engine/core/Component.h"

namespace engine {

template <typename F>
void World::ForEachAwakeComponent(F&& f) {
    std::vector<ObjectHandle> handles;
    for (const auto& o : objects_) {
        if (!o || !o->activeInHierarchy()) continue;
        for (const auto& c : o->components())
            if (c->awoken_) handles.push_back(c->handle());
    }
    for (ObjectHandle h : handles)
        if (auto* c = static_cast<Component*>(Object::Resolve(h))) f(c);
}

}  // namespace engine
