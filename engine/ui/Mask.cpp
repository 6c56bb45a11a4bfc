/*
 * Looks the mask's graphic up on each call; Mask stores no pointer.
 */
#include "engine/ui/Mask.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* Mask::graphic() const {
    return GetComponent<Graphic>();
}

}  // namespace engine
