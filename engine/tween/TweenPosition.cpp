/*
 * Moves the object's transform between two points, with worldSpace choosing the space for reading
 * and writing alike.
 */
#include "engine/tween/TweenPosition.h"

namespace engine {

Vector3 TweenPosition::value() const {
    return worldSpace ? transform()->position() : transform()->localPosition();
}

void TweenPosition::SetValue(Vector3 value) {
    if (worldSpace)
        transform()->SetPosition(value);
    else
        transform()->SetLocalPosition(value);
}

void TweenPosition::OnUpdate(float factor, bool) {
    SetValue(Vector3::LerpUnclamped(from, to, factor));
}

TweenPosition* TweenPosition::Begin(GameObject* go, float duration, Vector3 position, bool worldSpace) {
    auto* comp = TweenComponent::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    // Set before value() is read, because it decides the space `from` is taken in; BeginTo would
    // read it too early.
    comp->worldSpace = worldSpace;
    comp->from = comp->value();
    comp->to = position;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

}  // namespace engine
