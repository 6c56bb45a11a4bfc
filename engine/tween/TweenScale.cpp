/*
 * Blends the local scale unclamped, so an overshooting ease goes past the target scale.
 */
#include "engine/tween/TweenScale.h"

namespace engine {

void TweenScale::OnUpdate(float factor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenScale* TweenScale::Begin(GameObject* go, float duration, Vector3 scale) {
    return BeginTo<TweenScale>(go, duration, scale);
}

}  // namespace engine
