/*
 * Maps scene names to builder functions and runs them inside the world. LoadScene replaces the
 * open scenes at once, while LoadSceneAdditiveAsync only queues a request that ProcessPendingLoads
 * builds on a later frame. Both check the name first, since Build takes it for registered.
 */
#include "engine/core/SceneRegistry.h"

#include <map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// A local static is made on first use, so Register works even from another file's static
// initialisers.
std::map<std::string, SceneRegistry::Builder>& Builders() {
    static std::map<std::string, SceneRegistry::Builder> builders;
    return builders;
}

struct PendingLoad {
    std::string name;
    AsyncOperationPtr operation;
    std::int64_t frame;
};

std::vector<PendingLoad>& Pending() {
    static std::vector<PendingLoad> pending;
    return pending;
}

Scene* Build(const std::string& name) {
    World& world = Engine::Get().world();
    Scene* scene = world.CreateScene(name);
    world.PushTargetScene(scene);
    world.BeginConstruction();
    // An unregistered name would insert an empty builder here and calling it would throw; callers
    // check with CanLoad.
    Builders()[name](*scene);
    world.EndConstruction();
    world.PopTargetScene();
    world.MarkLoaded(scene);
    return scene;
}

bool CanLoad(const std::string& name) {
    if (SceneRegistry::IsRegistered(name)) return true;
    Debug::LogError("Scene '" + name + "' couldn't be loaded because it has not been registered.");
    return false;
}

}  // namespace

void SceneRegistry::Register(const std::string& name, Builder builder) {
    Builders()[name] = std::move(builder);
}

bool SceneRegistry::IsRegistered(const std::string& name) {
    return Builders().count(name) > 0;
}

AsyncOperationPtr SceneRegistry::LoadSceneAdditiveAsync(const std::string& name) {
    if (!CanLoad(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    Pending().push_back({name, op, Time::frameCount()});
    return op;
}

Scene* SceneRegistry::LoadScene(const std::string& name) {
    // Checked before anything is unloaded, so an unknown name leaves the open scenes as they are.
    if (!CanLoad(name)) return nullptr;
    World& world = Engine::Get().world();
    for (Scene* s : world.loadedScenes()) world.UnloadSceneImmediate(s);
    Scene* scene = Build(name);
    world.SetActiveScene(scene);
    return scene;
}

void SceneRegistry::ProcessPendingLoads() {
    auto& pending = Pending();
    if (pending.empty()) return;
    const std::int64_t frame = Time::frameCount();
    // Due loads leave the queue before any is built, because a builder may queue another load and
    // so change pending.
    std::vector<PendingLoad> due;
    std::erase_if(pending, [&](PendingLoad& p) {
        if (p.frame >= frame) return false;
        due.push_back(std::move(p));
        return true;
    });
    for (auto& load : due) {
        Build(load.name);
        // Completed only after Build, so whoever waits on it finds the scene built.
        load.operation->Complete();
    }
}

void SceneRegistry::ClearPendingLoads() {
    Pending().clear();
}

Scene* SceneRegistry::GetActiveScene() {
    return Engine::Get().world().activeScene();
}
void SceneRegistry::SetActiveScene(Scene* scene) {
    Engine::Get().world().SetActiveScene(scene);
}
Scene* SceneRegistry::GetSceneByName(const std::string& name) {
    return Engine::Get().world().FindScene(name);
}
std::vector<Scene*> SceneRegistry::loadedScenes() {
    return Engine::Get().world().loadedScenes();
}

}  // namespace engine
