/*
 * Awake marks the whole object, not just this component, as persistent.
 */
#include "frame/kit/DontDestroy.h"

#include "engine/core/GameObject.h"

namespace Pellora {

void DontDestroy::Awake() {
    engine::Object::DontDestroyOnLoad(gameObject());
}

}  // namespace Pellora
