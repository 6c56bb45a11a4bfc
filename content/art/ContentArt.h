#pragma once
// The game's sprites by name, drawn with cairo once, at the first request (or Initialize).
// Names: docs/ARCHITECTURE.md, "Art catalogue". Obstacle tiles "obstacle_<kind>_<level>" are
// drawn when first asked for.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class ContentArt {
public:
    // Draws the whole catalogue (idempotent).
    static void Initialize();
    // Null (and a warning) for an unknown name.
    static std::shared_ptr<engine::Sprite> Get(const std::string& name);
    static std::shared_ptr<engine::Sprite> Obstacle(int kind, int level);
    // The names of the catalogue (without the obstacle tiles), sorted.
    static std::vector<std::string> names();
    static const std::vector<std::string>& pieceColors();
    // Draws the next sprite still waiting to be drawn of the art a start shows after its first
    // scene (the title, the lobby and its first popups, a level's board), so that the frames
    // showing it do not draw it as well. False once all of it is drawn.
    static bool DrawNextStartArt();
};

}  // namespace content
