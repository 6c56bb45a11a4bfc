#pragma once
// The colour a colour tween or animation drives on an object: its UI graphic, else its sprite
// renderer, else its text mesh.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

class ColorTarget {
public:
    // False (and out unchanged) when the object has none of them.
    static bool Read(const GameObject* go, Color& out);
    static bool Write(GameObject* go, Color color);
};

}  // namespace engine
