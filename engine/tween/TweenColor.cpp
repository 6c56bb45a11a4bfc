/*
 * Plays an object's colour between two colours, reading and writing it through ColorTarget.
 */
#include "engine/tween/TweenColor.h"

#include "engine/animation/ColorTarget.h"

namespace engine {

Color TweenColor::value() const {
    // The result of Read is not checked, so white is what a read that writes nothing returns.
    Color c = Color::white();
    ColorTarget::Read(gameObject(), c);
    return c;
}

void TweenColor::SetValue(Color color) {
    ColorTarget::Write(gameObject(), color);
}

void TweenColor::OnUpdate(float factor, bool) {
    // Unclamped: an eased factor of 1.1 takes a channel going from 0 to 0.5 to 0.55.
    SetValue({Mathf::LerpUnclamped(from.r, to.r, factor), Mathf::LerpUnclamped(from.g, to.g, factor),
              Mathf::LerpUnclamped(from.b, to.b, factor), Mathf::LerpUnclamped(from.a, to.a, factor)});
}

TweenColor* TweenColor::Begin(GameObject* go, float duration, Color color) {
    return BeginTo<TweenColor>(go, duration, color);
}

}  // namespace engine
