#pragma once
// The marker effects a moving or rotating board group shows during play: pooled objects of the
// "GamePlaying" pool, handed back when the group is reset.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MarkerEffects {
public:
    // Every effect that still exists goes back to its pool; the list is emptied.
    static void ReturnToPool(std::vector<engine::Ref<engine::GameObject>>& effects);
};
