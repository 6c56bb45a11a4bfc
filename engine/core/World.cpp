/*
 * Owns the scenes and game objects and drives components through Awake, OnEnable, Start, the
 * updates, OnDisable and OnDestroy. A new component is activated at once, or at the end of a
 * construction block, and then waits in a start queue; the update passes run it only after its
 * Start. Destroy marks and queues an object, and FlushDestroyQueue later runs the callbacks and
 * frees the memory. Callbacks may destroy or switch things, so work lists hold handles that are
 * resolved again before use. Objects and components know their list index, so removal leaves an
 * empty slot that CompactLists later squeezes out.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

World::World() {
    // This scene is owned like the others, but name lookup, the loaded list and unloading pass
    // over it by comparing with ddolScene_. It takes handle 0 directly, without drawing on
    // nextSceneHandle_.
    scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", 0));
    ddolScene_ = scenes_.back().get();
    ddolScene_->loaded_ = true;
}

World::~World() {
    DestroyAll();
}

// ---------------------------------------------------------------- scenes

Scene* World::CreateScene(const std::string& name) {
    scenes_.push_back(std::make_unique<Scene>(name, nextSceneHandle_++));
    Scene* scene = scenes_.back().get();
    // The first scene created while none is active becomes the active one, so CreateGameObject has
    // a place for new roots.
    if (!activeScene_) activeScene_ = scene;
    return scene;
}

Scene* World::FindScene(const std::string& name) const {
    for (const auto& s : scenes_)
        if (s.get() != ddolScene_ && s->name() == name) return s.get();
    return nullptr;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> out;
    for (const auto& s : scenes_)
        if (s.get() != ddolScene_ && s->loaded_) out.push_back(s.get());
    return out;
}

// Counts only loaded scenes, so the result matches the position in loadedScenes(). With A loaded,
// B not loaded and C loaded, C gives 1 and B gives -1.
int World::LoadedSceneIndex(const Scene* scene) const {
    int index = 0;
    for (const auto& s : scenes_) {
        if (s.get() == ddolScene_ || !s->loaded_) continue;
        if (s.get() == scene) return index;
        ++index;
    }
    return -1;
}

void World::UnloadSceneImmediate(Scene* scene) {
    if (!scene || scene == ddolScene_) return;
    // A copy is walked because destroying a root takes it out of scene->roots_ through RemoveRoot.
    auto roots = scene->roots_;
    for (GameObject* root : roots) DestroyImmediate(root);
    // Pointers to the scene are dropped before the erase from scenes_ frees it. The first scene
    // still loaded then takes over as active; with none left, activeScene_ stays null until
    // CreateScene sets it.
    if (activeScene_ == scene) activeScene_ = nullptr;
    std::erase_if(targetScenes_, [&](Scene* s) { return s == scene; });
    std::erase_if(scenes_, [&](const std::unique_ptr<Scene>& s) { return s.get() == scene; });
    if (!activeScene_) {
        auto loaded = loadedScenes();
        if (!loaded.empty()) activeScene_ = loaded.front();
    }
}

void World::AddRoot(GameObject* object, Scene* scene) {
    object->scene_ = scene;
    if (scene) scene->roots_.push_back(object);
}

// Leaves object->scene_ as it was, which lets OnParentChanged put an object back among the roots
// of the same scene. Call it before scene_ is changed, since that field selects the list to
// search.
void World::RemoveRoot(GameObject* object) {
    if (Scene* scene = object->scene_) {
        auto& roots = scene->roots_;
        auto it = std::find(roots.begin(), roots.end(), object);
        if (it != roots.end()) roots.erase(it);
    }
}

// ---------------------------------------------------------------- construction

void World::EndConstruction() {
    if (constructionDepth_ == 0) return;
    if (--constructionDepth_ > 0) return;
    // Awake and OnEnable in creation order, now that the builder has set every value.
    std::vector<ObjectHandle> deferred = TakeSpare(spareDeferred_);
    // The swap leaves the member list free for components that these callbacks build in a
    // construction block of their own.
    deferred.swap(deferredComponents_);
    // The flags are cleared for the whole batch before the first Awake. RunActivation ignores a
    // deferred component, so otherwise an Awake could not activate or enable one later in the
    // batch.
    for (ObjectHandle h : deferred)
        if (auto* c = static_cast<Component*>(Object::Resolve(h))) c->deferred_ = false;
    for (ObjectHandle h : deferred) {
        auto* c = static_cast<Component*>(Object::Resolve(h));
        // Components on inactive objects are passed over here; OnActiveChanged activates them when
        // their object is switched on.
        if (c && !c->IsDestroying() && c->gameObject_->activeInHierarchy()) RunActivation(c);
    }
    KeepSpare(spareDeferred_, std::move(deferred));
}

// The transform must not be null, as it is read straight away. With a parent, the new object takes
// over its scene and active state; without one it becomes a root of the innermost target scene, or
// else of the active scene.
GameObject* World::CreateGameObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* object = owned.get();
    // The size before the push is the slot the object is about to fill. Destruction and reordering
    // use this index to find the owning pointer without a search.
    object->worldIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    ++liveObjects_;

    Transform* tr = transform.get();
    object->transform_ = tr;
    if (parent) {
        object->scene_ = parent->gameObject()->scene_;
        tr->parent_ = parent;
        parent->children_.push_back(tr);
        // Kept in step with children_, because hasRectChild() answers from this count alone.
        if (tr->hasRect_) ++parent->rectChildren_;
        object->activeInHierarchy_ = parent->gameObject()->activeInHierarchy_;
    } else {
        Scene* scene = !targetScenes_.empty() ? targetScenes_.back() : activeScene_;
        // CreateScene makes this scene active when there is none, so later roots join it instead
        // of each getting a scene.
        if (!scene) scene = CreateScene("Untitled");
        AddRoot(object, scene);
        object->activeInHierarchy_ = true;
    }
    // The transform is the first component; it gets the same lifecycle as the others.
    object->AttachComponent(std::move(transform), false, false);
    return object;
}

void World::OnComponentAdded(Component* component, bool hasUpdate, bool hasLateUpdate) {
    if (hasUpdate) {
        // updateList_ and updateRunnable_ run in parallel, so both grow together. The mark starts
        // at 0 because Update must wait for Start.
        component->updateIndex_ = static_cast<int>(updateList_.size());
        updateList_.push_back(component);
        updateRunnable_.push_back(0);
    }
    if (hasLateUpdate) {
        component->lateUpdateIndex_ = static_cast<int>(lateUpdateList_.size());
        lateUpdateList_.push_back(component);
    }
    if (constructing()) {
        component->deferred_ = true;
        deferredComponents_.push_back(component->handle());
        return;
    }
    if (component->gameObject_->activeInHierarchy()) RunActivation(component);
}

// Brings a component as far as its state allows: Awake once, then OnEnable if it is enabled on an
// active object, then a place in the start queue. It can be called repeatedly, since awoken_ and
// enableCalled_ stop a callback from running twice.
void World::RunActivation(Component* component) {
    if (component->deferred_ || component->IsDestroying()) return;
    const ObjectHandle h = component->handle();
    if (!component->awoken_) {
        // Set before the call, so an activation triggered from inside Awake does not enter Awake
        // again.
        component->awoken_ = true;
        component->Awake();
        // Awake may have destroyed the component. The handle is resolved before any member is
        // touched, because the pointer could be dangling.
        if (Object::Resolve(h) != component) return;
    }
    if (component->enabled_ && !component->enableCalled_ && component->gameObject_->activeInHierarchy()) {
        component->enableCalled_ = true;
        component->updatesAsleep_ = false;
        // For a component enabled again after its Start, this sets the mark to 1 at once. On a
        // first enable started_ is still false, so the mark stays 0 until RunStarts.
        RefreshRunnable(component);
        component->OnEnable();
        if (Object::Resolve(h) != component) return;
        if (!component->started_) startQueue_.push_back(h);
    }
}

// OnDisable runs only as the counterpart of an earlier OnEnable, so repeated calls are harmless.
// The flag and the mark are cleared first, so a callback already sees the component as off.
void World::CallOnDisable(Component* component) {
    if (!component->enableCalled_) return;
    component->enableCalled_ = false;
    RefreshRunnable(component);
    component->OnDisable();
}

// Used when the game object goes inactive, which also stops the component's routines. Disabling
// just the component goes through CallOnDisable and leaves them running.
void World::RunDeactivation(Component* component) {
    Engine::Get().routines().StopAllOwnedBy(component);
    CallOnDisable(component);
}

void World::OnComponentEnabledChanged(Component* component) {
    // A component that has not had its Awake needs nothing here: its pending activation will read
    // enabled_ when it runs.
    if (component->deferred_ || !component->awoken_ || !component->gameObject_->activeInHierarchy()) return;
    if (component->enabled_)
        RunActivation(component);
    else
        CallOnDisable(component);
}

// Updates the active flags and lists the objects that changed, parents before children. It stops
// at an object whose state stays the same: when a parent is switched on, a child with activeSelf_
// false stays inactive, and so does what lies below it.
void World::ActivateRecursive(GameObject* object, std::vector<GameObject*>& changed, bool parentActive) {
    const bool active = parentActive && object->activeSelf_;
    if (active == object->activeInHierarchy_) return;
    object->activeInHierarchy_ = active;
    changed.push_back(object);
    for (Transform* child : object->transform_->children_) ActivateRecursive(child->gameObject(), changed, active);
}

void World::OnActiveChanged(GameObject* object) {
    Transform* parent = object->transform_->parent_;
    const bool parentActive = !parent || parent->gameObject()->activeInHierarchy_;
    // The lists reuse the buffers of the last change; a change made from a callback below finds
    // them taken and makes its own.
    std::vector<GameObject*> changed = TakeSpare(spareChanged_);
    ActivateRecursive(object, changed, parentActive);
    if (changed.empty()) {
        KeepSpare(spareChanged_, std::move(changed));
        return;
    }
    // Flags first, then callbacks, so a callback sees a consistent tree.
    std::vector<ObjectHandle> handles = TakeSpare(spareHandles_);
    for (GameObject* o : changed)
        for (const auto& c : o->components_) handles.push_back(c->handle());
    // The changed objects all went the same way, so the first one tells the direction for the
    // whole list.
    const bool activating = changed.front()->activeInHierarchy_;
    KeepSpare(spareChanged_, std::move(changed));
    for (ObjectHandle h : handles) {
        auto* c = static_cast<Component*>(Object::Resolve(h));
        if (!c || c->deferred_) continue;
        if (activating) {
            // The state is read again because an earlier callback may have switched the object
            // back; its components are then left to that later change.
            if (c->gameObject_->activeInHierarchy()) RunActivation(c);
        } else if (!c->gameObject_->activeInHierarchy()) {
            RunDeactivation(c);
        }
    }
    KeepSpare(spareHandles_, std::move(handles));
}

void World::OnParentChanged(GameObject* object, Transform* oldParent) {
    Transform* parent = object->transform_->parent_;
    // Without an old parent the object was listed as a root. It must leave that list while scene_
    // still names the old scene, before the move below overwrites it.
    if (!oldParent) RemoveRoot(object);
    if (!parent) {
        Scene* scene = object->scene_ ? object->scene_ : activeScene_;
        AddRoot(object, scene);
    } else {
        // The subtree moves to the parent's scene.
        MoveSubtreeToScene(object, parent->gameObject()->scene_);
    }
    // The new parent may be active where the old one was not, or the reverse, so the active state
    // is worked out again.
    OnActiveChanged(object);
}

// ---------------------------------------------------------------- destruction

namespace {
// A transform lives and dies with its game object.
bool RefuseTransform(Object* object) {
    if (!dynamic_cast<Transform*>(object)) return false;
    Debug::LogError("Destroying the transform component is not permitted; destroy its game object instead.");
    return true;
}
}  // namespace

void World::Destroy(Object* object, float delay) {
    if (!object || object->destroying_) return;
    // A delayed request leaves the object unmarked, so it keeps working until it is due and can
    // still be destroyed earlier. The handle then no longer resolves and the entry has no effect.
    if (delay > 0) {
        delayedDestroys_.push_back({object->handle(), Time::timeAsDouble() + delay});
        return;
    }
    if (RefuseTransform(object)) return;
    object->destroying_ = true;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        SceneChanges::MarkStructure(go->transform());
        // Children are marked too so lookups no longer see them.
        std::vector<GameObject*> subtree;
        CollectSubtree(go, subtree);
        // The marks make a later Destroy of a child return at once. Only the top object is queued,
        // because its destruction takes the subtree with it.
        for (GameObject* o : subtree) o->destroying_ = true;
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        SceneChanges::MarkStructure(component->transform());
    }
    destroyQueue_.push_back(object->handle());
}

void World::RunDelayedDestroys(double now) {
    if (delayedDestroys_.empty()) return;
    std::vector<ObjectHandle> due;
    std::erase_if(delayedDestroys_, [&](const DelayedDestroy& d) {
        // The tolerance absorbs rounding in the added times: at now = 2.0 an entry due at 2.000005
        // runs, while one due at 2.001 waits.
        if (d.time > now + 1e-5) return false;
        due.push_back(d.handle);
        return true;
    });
    for (ObjectHandle h : due)
        if (Object* o = Object::Resolve(h)) Destroy(o, 0);
}

void World::DestroyImmediate(Object* object) {
    if (!object) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyGameObjectNow(go);
    } else if (auto* c = dynamic_cast<Component*>(object); c && !RefuseTransform(c)) {
        DestroyComponentNow(c);
    }
}

// Lists children before their parent: for A with children B and C, and D under B, the order is D,
// B, C, A.
void World::CollectSubtree(GameObject* object, std::vector<GameObject*>& postOrder) {
    for (Transform* child : object->transform_->children_) CollectSubtree(child->gameObject(), postOrder);
    postOrder.push_back(object);
}

void World::MoveSubtreeToScene(GameObject* object, Scene* scene) {
    // A subtree always shares its root's scene.
    if (object->scene_ == scene) return;
    object->scene_ = scene;
    for (Transform* child : object->transform_->children_) MoveSubtreeToScene(child->gameObject(), scene);
}

// Routines and delayed calls end first, so none can fire into a component that is shutting down. A
// component that never had its Awake gets no OnDestroy either.
void World::CallDestroyCallbacks(Component* component) {
    Engine::Get().routines().StopAllOwnedBy(component);
    Engine::Get().routines().CancelDelayedCalls(component);
    CallOnDisable(component);
    if (component->awoken_) component->OnDestroy();
}

// Moves the owning pointer to the end and leaves an empty slot, so the indexes of other objects
// stay valid. The object itself does not move in memory.
void World::PlaceLastInCreationOrder(GameObject* object) {
    const std::size_t index = object->worldIndex_;
    if (index < objects_.size() && objects_[index].get() == object) {
        std::unique_ptr<GameObject> owned = std::move(objects_[index]);
        ++deadObjectSlots_;
        object->worldIndex_ = objects_.size();
        objects_.push_back(std::move(owned));
    }
}

// Makes an inactive, childless object count as newly created: last in creation and update order,
// with Start due again. awoken_ is kept, so Awake is not repeated.
void World::Renew(GameObject* object) {
    if (!object || object->IsDestroying() || object->activeInHierarchy_ || !object->transform_->children_.empty())
        return;
    object->RenewHandle();
    PlaceLastInCreationOrder(object);
    for (const auto& c : object->components_) {
        if (c->IsDestroying()) continue;
        Engine::Get().routines().StopAllOwnedBy(c.get());
        c->RenewHandle();
        // Last in the update order, as a new component, and started again when next enabled.
        if (c->updateIndex_ >= 0) PlaceLastInUpdates(c.get());
        if (c->lateUpdateIndex_ >= 0) PlaceLastIn(lateUpdateList_, c->lateUpdateIndex_, c.get());
        c->started_ = false;
        c->updatesAsleep_ = false;
        RefreshRunnable(c.get());
    }
}

// Moves an inactive subtree to the end of the creation and update orders while keeping the order
// within it. Unlike Renew, it keeps handles and does not ask for another Start.
void World::MakeNewest(GameObject* object) {
    if (!object || object->IsDestroying() || object->activeInHierarchy_) return;
    // No callback runs here, so the lists can be members, kept grown from one call to the next.
    std::vector<GameObject*>& subtree = newestObjects_;
    std::vector<Component*>& updating = newestUpdating_;
    std::vector<Component*>& lateUpdating = newestLateUpdating_;
    subtree.clear();
    updating.clear();
    lateUpdating.clear();
    CollectSubtree(object, subtree);
    // Sorting before moving keeps the relative order. Objects at 7, 3 and 5 in a list of 10 are
    // moved as 3, 5, 7 and land at 10, 11 and 12.
    std::sort(subtree.begin(), subtree.end(),
              [](const GameObject* a, const GameObject* b) { return a->worldIndex_ < b->worldIndex_; });
    for (GameObject* o : subtree) {
        PlaceLastInCreationOrder(o);
        for (const auto& c : o->components_) {
            if (c->updateIndex_ >= 0) updating.push_back(c.get());
            if (c->lateUpdateIndex_ >= 0) lateUpdating.push_back(c.get());
        }
    }
    auto byUpdate = [](const Component* a, const Component* b) { return a->updateIndex_ < b->updateIndex_; };
    auto byLateUpdate = [](const Component* a, const Component* b) {
        return a->lateUpdateIndex_ < b->lateUpdateIndex_;
    };
    // Update order can differ from creation order, for instance when a component was added late,
    // so each list is sorted by its own index.
    std::sort(updating.begin(), updating.end(), byUpdate);
    std::sort(lateUpdating.begin(), lateUpdating.end(), byLateUpdate);
    for (Component* c : updating) PlaceLastInUpdates(c);
    for (Component* c : lateUpdating) PlaceLastIn(lateUpdateList_, c->lateUpdateIndex_, c);
}

// index refers to the component's own field, so it both names the slot to empty and receives the
// new position.
void World::PlaceLastIn(std::vector<Component*>& list, int& index, Component* component) {
    list[static_cast<std::size_t>(index)] = nullptr;
    ++deadUpdateSlots_;
    index = static_cast<int>(list.size());
    list.push_back(component);
}

void World::PlaceLastInUpdates(Component* component) {
    // The old mark has to be cleared first, because PlaceLastIn overwrites updateIndex_. The push
    // that follows keeps the marks as long as updateList_.
    updateRunnable_[static_cast<std::size_t>(component->updateIndex_)] = 0;
    PlaceLastIn(updateList_, component->updateIndex_, component);
    updateRunnable_.push_back(0);
    RefreshRunnable(component);
}

// The mark is a copy of three flags, so it must be refreshed after a change to any of them; a
// stale 0 would make RunUpdates skip a component that should run.
void World::RefreshRunnable(const Component* c) {
    if (c->updateIndex_ < 0 || static_cast<std::size_t>(c->updateIndex_) >= updateRunnable_.size()) return;
    updateRunnable_[static_cast<std::size_t>(c->updateIndex_)] =
        c->started_ && c->enableCalled_ && !c->updatesAsleep_ ? 1 : 0;
}

// Slots are emptied rather than erased, so a pass in progress and the other components' indexes
// stay valid. Setting the index to -1 makes a second call do nothing.
void World::ReleaseComponentSlots(Component* component) {
    if (component->updateIndex_ >= 0) {
        updateList_[static_cast<std::size_t>(component->updateIndex_)] = nullptr;
        updateRunnable_[static_cast<std::size_t>(component->updateIndex_)] = 0;
        component->updateIndex_ = -1;
        ++deadUpdateSlots_;
    }
    if (component->lateUpdateIndex_ >= 0) {
        lateUpdateList_[static_cast<std::size_t>(component->lateUpdateIndex_)] = nullptr;
        component->lateUpdateIndex_ = -1;
        ++deadUpdateSlots_;
    }
}

void World::DestroyComponentNow(Component* component) {
    component->destroying_ = true;
    SceneChanges::MarkStructure(component->transform());
    const ObjectHandle h = component->handle();
    CallDestroyCallbacks(component);
    // OnDisable or OnDestroy may have destroyed this component already, in which case there is
    // nothing left to release.
    if (Object::Resolve(h) != component) return;
    ReleaseComponentSlots(component);
    GameObject* owner = component->gameObject_;
    auto& list = owner->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        // Ownership is taken out before the erase, so the destructor runs at the end of the block,
        // when the owner's list no longer holds the component.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
}

void World::DestroyGameObjectNow(GameObject* object) {
    SceneChanges::MarkStructure(object->transform());
    std::vector<GameObject*> subtree;
    CollectSubtree(object, subtree);
    std::vector<ObjectHandle> handles;
    handles.reserve(subtree.size());
    for (GameObject* o : subtree) {
        o->destroying_ = true;
        handles.push_back(o->handle());
    }
    // Callbacks for the whole subtree first (children first), then the memory, so that
    // objects of the subtree can still reach each other in their OnDestroy.
    for (ObjectHandle h : handles) {
        auto* o = static_cast<GameObject*>(Object::Resolve(h));
        if (!o) continue;
        std::vector<ObjectHandle> components;
        // Handles are copied because a callback may add or remove components while they are being
        // visited.
        for (const auto& c : o->components_) components.push_back(c->handle());
        for (ObjectHandle ch : components)
            if (auto* c = static_cast<Component*>(Object::Resolve(ch))) {
                c->destroying_ = true;
                CallDestroyCallbacks(c);
            }
    }
    auto* root = static_cast<GameObject*>(Object::Resolve(object->handle()));
    if (!root) return;
    // The top object is unhooked from its parent or scene here; the objects below it leave their
    // parents in DeleteGameObject.
    if (Transform* parent = root->transform_->parent_) {
        parent->RemoveChild(root->transform_);
    } else {
        RemoveRoot(root);
    }
    for (ObjectHandle h : handles)
        if (auto* o = static_cast<GameObject*>(Object::Resolve(h))) DeleteGameObject(o);
}

void World::DeleteGameObject(GameObject* object) {
    for (const auto& c : object->components_) ReleaseComponentSlots(c.get());
    // Post-order deletion: the parent is still alive and must forget this child.
    if (Transform* parent = object->transform_->parent_) parent->RemoveChild(object->transform_);
    object->transform_->parent_ = nullptr;
    // Collected children have already removed themselves, so any still here were attached during
    // the callbacks. Their link is cut before this transform dies, and their world matrix is
    // invalidated because it was built on this one.
    for (Transform* child : object->transform_->children_) {
        child->parent_ = nullptr;
        child->InvalidateWorld();
    }
    object->transform_->children_.clear();
    object->transform_->rectChildren_ = 0;
    const std::size_t index = object->worldIndex_;
    if (index < objects_.size() && objects_[index].get() == object) {
        std::unique_ptr<GameObject> doomed = std::move(objects_[index]);
        ++deadObjectSlots_;
        --liveObjects_;
        // Components go before the transform they may still read in their destructors.
        auto& comps = doomed->components_;
        while (comps.size() > 1) comps.pop_back();
        comps.clear();
    }
}

void World::FlushDestroyQueue() {
    // A nested call can return at once, since the loop of the outer call picks up whatever was
    // queued meanwhile.
    if (flushing_) return;
    flushing_ = true;
    // Destroy calls made by OnDestroy handlers are flushed in the same pass.
    while (!destroyQueue_.empty()) {
        auto queue = std::move(destroyQueue_);
        // A moved-from vector has no guaranteed contents, so it is cleared before callbacks add to
        // it.
        destroyQueue_.clear();
        for (ObjectHandle h : queue) {
            Object* o = Object::Resolve(h);
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o)) {
                DestroyGameObjectNow(go);
            } else if (auto* c = dynamic_cast<Component*>(o)) {
                DestroyComponentNow(c);
            }
        }
    }
    flushing_ = false;
    // Left to the end because compaction renumbers the slots.
    CompactLists();
}

// Accepts a game object or one of its components and works on the root, because scenes list only
// roots. Null and other kinds of object are ignored.
void World::DontDestroyOnLoad(Object* object) {
    GameObject* go = dynamic_cast<GameObject*>(object);
    if (!go) {
        if (auto* c = dynamic_cast<Component*>(object)) go = c->gameObject();
    }
    if (!go) return;
    GameObject* root = go->transform_->root()->gameObject();
    if (root->scene_ == ddolScene_) return;
    RemoveRoot(root);
    AddRoot(root, ddolScene_);
    MoveSubtreeToScene(root, ddolScene_);
}

void World::DestroyAll() {
    // Roots are gathered as handles first, because the callbacks can change objects_ and can
    // destroy a root before its turn.
    std::vector<ObjectHandle> roots;
    for (const auto& o : objects_)
        if (o && !o->transform_->parent_) roots.push_back(o->handle());
    for (ObjectHandle h : roots)
        if (auto* o = static_cast<GameObject*>(Object::Resolve(h))) DestroyGameObjectNow(o);
    objects_.clear();
    updateList_.clear();
    updateRunnable_.clear();
    lateUpdateList_.clear();
    startQueue_.clear();
    destroyQueue_.clear();
    delayedDestroys_.clear();
    liveObjects_ = 0;
    deadObjectSlots_ = 0;
    deadUpdateSlots_ = 0;
}

void World::CompactLists() {
    // Compacts only when more than 64 slots are empty and they make up over half the list, so the
    // cost is spread over many removals. With 100 empty slots, a list of 150 is compacted and one
    // of 300 is not.
    if (deadObjectSlots_ > 64 && deadObjectSlots_ * 2 > objects_.size()) {
        std::erase_if(objects_, [](const auto& p) { return !p; });
        for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->worldIndex_ = i;
        deadObjectSlots_ = 0;
    }
    if (deadUpdateSlots_ > 64 && deadUpdateSlots_ * 2 > updateList_.size() + lateUpdateList_.size()) {
        std::erase(updateList_, nullptr);
        std::erase(lateUpdateList_, nullptr);
        // Positions have shifted, so the marks are rebuilt from the component flags instead of
        // being moved along.
        updateRunnable_.assign(updateList_.size(), 0);
        for (std::size_t i = 0; i < updateList_.size(); ++i) {
            updateList_[i]->updateIndex_ = static_cast<int>(i);
            RefreshRunnable(updateList_[i]);
        }
        for (std::size_t i = 0; i < lateUpdateList_.size(); ++i)
            lateUpdateList_[i]->lateUpdateIndex_ = static_cast<int>(i);
        deadUpdateSlots_ = 0;
    }
}

// ---------------------------------------------------------------- frame passes

void World::RunStarts() {
    if (startQueue_.empty()) return;
    // The queue being run swaps with the spare buffer, so components enabled by a Start queue
    // into a buffer that is already grown.
    std::vector<ObjectHandle> queue = TakeSpare(spareStartQueue_);
    queue.swap(startQueue_);
    for (ObjectHandle h : queue) {
        auto* c = static_cast<Component*>(Object::Resolve(h));
        // A component enabled twice before its Start is queued twice, and started_ drops the
        // second entry. One that was disabled meanwhile is dropped without Start and queued again
        // by its next OnEnable.
        if (!c || c->started_ || !c->enableCalled_ || c->IsDestroying()) continue;
        if (!c->enabled_ || !c->gameObject_->activeInHierarchy()) continue;
        c->started_ = true;
        RefreshRunnable(c);
        c->Start();
    }
    KeepSpare(spareStartQueue_, std::move(queue));
}

void World::RunUpdates() {
    // The count is fixed at the start, so components added during the pass get their first Update
    // in a later one.
    const std::size_t count = updateList_.size();
    for (std::size_t i = 0; i < count;) {
        // Eight entries that would not run are passed over at once. The marks are read again at
        // each step: an Update may wake or switch off a later component, or grow the list.
        if (i + 8 <= count) {
            std::uint64_t eight;
            // Copies eight one-byte marks into an integer without needing alignment. With 20
            // entries and only mark 9 set, i goes 0, 8, 9 (runs), 10, 18, 19; the last two are
            // tested singly because fewer than eight remain.
            std::memcpy(&eight, updateRunnable_.data() + i, sizeof eight);
            if (eight == 0) {
                i += 8;
                continue;
            }
        }
        if (updateRunnable_[i]) {
            Component* c = updateList_[i];
            if (c && c->started_ && c->enableCalled_ && !c->updatesAsleep_) c->Update();
        }
        ++i;
    }
}

void World::RunLateUpdates() {
    const std::size_t count = lateUpdateList_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = lateUpdateList_[i];
        // updatesAsleep_ is not tested, so a component whose updates sleep still gets LateUpdate.
        if (c && c->started_ && c->enableCalled_) c->LateUpdate();
    }
}

}  // namespace engine
