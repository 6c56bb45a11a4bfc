#pragma once
// Loads built-in resources on the kit's routine host: the read happens a frame after the request,
// with progress reported each frame while it runs.
#include <memory>

#include "frame/kit/IAssetManager.h"
#include "frame/kit/ICoroutineManager.h"

namespace Pellora {

class ResourcesAssetManager : public IAssetManager {
public:
    explicit ResourcesAssetManager(std::shared_ptr<ICoroutineManager> coroutineManager);

protected:
    void LoadResourceText(const std::string& name, Progress progress,
                          std::function<void(std::optional<std::string>)> complete) override;

private:
    std::shared_ptr<ICoroutineManager> coroutineManager_;
};

}  // namespace Pellora
