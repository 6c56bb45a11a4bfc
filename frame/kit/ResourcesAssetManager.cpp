/*
 * Loads a text resource by handing a routine to the coroutine manager, which waits one frame,
 * reads the text and passes it to the completion callback. A missing resource and a missing
 * coroutine manager both end in an error log and an empty result.
 */
#include "frame/kit/ResourcesAssetManager.h"

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"

namespace Pellora {
namespace {

// Parameters are taken by value because the routine outlives the call that started it; a reference
// to the caller's name could dangle after the wait. Progress gets two calls, 0 before the wait and
// 1 after the read, even when the read fails.
engine::Routine LoadRoutine(std::string name, IAssetManager::Progress progress,
                            std::function<void(std::optional<std::string>)> complete) {
    // The read runs while the routine waits a frame, as an asynchronous load would.
    if (progress) progress(0.0f);
    co_await engine::NextFrame{};
    std::optional<std::string> text = engine::Resources::LoadText(name);
    if (progress) progress(1.0f);
    if (!text) engine::Debug::LogError("[ResourcesAssetManager] Failed to load");
    if (complete) complete(std::move(text));
}

}  // namespace

ResourcesAssetManager::ResourcesAssetManager(std::shared_ptr<ICoroutineManager> coroutineManager)
    : coroutineManager_(std::move(coroutineManager)) {}

void ResourcesAssetManager::LoadResourceText(const std::string& name, Progress progress,
                                             std::function<void(std::optional<std::string>)> complete) {
    if (!coroutineManager_) {
        engine::Debug::LogError("[ResourcesAssetManager] Failed to load");
        // Here the callback runs before the request returns, and progress is not called.
        if (complete) complete(std::nullopt);
        return;
    }
    coroutineManager_->Coroutine(LoadRoutine(name, std::move(progress), std::move(complete)));
}

}  // namespace Pellora
