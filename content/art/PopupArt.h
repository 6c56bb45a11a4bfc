#pragma once
// The art of the settings and quit popups and of the spin wheels: the mute switch, the music and
// sound icons, the eight-slot wheel, its pointer and the discount ticket.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

namespace content {

class PopupArt {
public:
    static std::vector<std::shared_ptr<engine::Sprite>> All();
};

}  // namespace content
