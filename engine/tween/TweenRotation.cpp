/*
 * Blends Euler angles as plain numbers, so 350 to 10 turns back through 180.
 */
#include "engine/tween/TweenRotation.h"

namespace engine {

void TweenRotation::OnUpdate(float factor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenRotation* TweenRotation::Begin(GameObject* go, float duration, Vector3 rotation) {
    return BeginTo<TweenRotation>(go, duration, rotation);
}

}  // namespace engine
