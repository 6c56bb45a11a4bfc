#pragma once
// Sprites of the built-in resources by path ("UI/CollectIcon/N1"). The scene data installs the
// loader that draws them; without one, or for a path it does not know, there is no sprite.
#include <functional>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

class ResourceSprites {
public:
    using Loader = std::function<std::shared_ptr<engine::Sprite>(const std::string& path)>;

    static void SetLoader(Loader loader);
    // Null, without a log, when the path has no sprite: callers decide what a missing one means.
    static std::shared_ptr<engine::Sprite> Load(const std::string& path);
};
