/*
 * Holds the vector helpers that are not inline: an angle and a bounded step.
 */
#include "engine/core/Math.h"

namespace engine {

float Vector2::Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would return NaN.
    const float dot = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float dist = d.magnitude();
    // Returning target itself makes repeated steps end exactly on it, and avoids dividing by a
    // zero distance.
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

}  // namespace engine
