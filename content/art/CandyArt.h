#pragma once
// The candy: a wrapped small candy (a striped sweet with a twisted wrapper end on each side) in
// a piece's 128 texels, and the large candy of two, drawn three cells wide (384 texels), both at
// 2 texels per unit.
#include <memory>

#include "engine/render/Sprite.h"

namespace content {

class CandyArt {
public:
    static std::shared_ptr<engine::Sprite> SmallCandy();
    static std::shared_ptr<engine::Sprite> LargeCandy();
};

}  // namespace content
