#pragma once
// The art of the start-up and the lobby: the splash and title backdrops, the logo, the lobby
// backdrop, the level cell with its marks, the counter bar and the lobby's icons.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class LobbyArt {
public:
    // Every sprite of this group.
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
