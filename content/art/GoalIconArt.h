#pragma once
// The goal icons: the art of what a goal collects, fitted into the square that every goal widget
// shows (the size of a piece).
#include <memory>
#include <string>

#include "engine/render/Sprite.h"

namespace content {

class GoalIconArt {
public:
    // The side of a goal icon in texels.
    static constexpr int kSize = 128;
    // The source itself when it is a kSize square; else a copy named name, scaled to fit the square
    // (keeping its shape) and centred in it.
    static std::shared_ptr<engine::Sprite> Fit(const std::string& name, const std::shared_ptr<engine::Sprite>& source);
};

}  // namespace content
