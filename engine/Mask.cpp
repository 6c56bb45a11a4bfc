/*
 * Finds the mask's Graphic by component lookup on each call, caching nothing.
 */
#include "engine/Mask.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

namespace engine {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

}  // namespace engine
