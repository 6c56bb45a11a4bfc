/*
 * Destroys the whole owning object at Start, not just this component.
 */
#include "frame/EditorUtils.h"

#include "engine/core/GameObject.h"

void EditorUtils::Start() {
    engine::Object::Destroy(gameObject());
}
