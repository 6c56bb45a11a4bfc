#pragma once
// Scene name to the builder that makes its objects ("scene data" as code). Builders run
// inside a construction scope, so every component gets its Awake after the whole scene is built.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class Scene;

class SceneRegistry {
public:
    using Builder = std::function<void(Scene&)>;

    // Registrations outlive engine restarts; a second registration replaces the first.
    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);

    // Builds the scene on a later frame (the Load phase), beside the open ones.
    // Null (and an error logged) for an unknown name.
    static AsyncOperationPtr LoadSceneAdditiveAsync(const std::string& name);
    // Closes every open scene but the kept-objects scene, then builds this one at once and
    // makes it active.
    static Scene* LoadScene(const std::string& name);

    static Scene* GetActiveScene();
    static void SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(const std::string& name);
    static std::vector<Scene*> loadedScenes();

    // Engine use: completes the loads that are due.
    static void ProcessPendingLoads();
    static void ClearPendingLoads();
};

}  // namespace engine
