/*
 * Computes a decaying sine offset for each axis, with the sign of the target value choosing the
 * direction.
 */
#include "ui/PunchCurve.h"

#include <cmath>

namespace PunchCurve {

// The ends are handled apart because the decay at factor 1 is still about 0.001 and the sine need
// not be 0 there. A period of 0 would divide by zero.
float Axis(float gap, float factor, float period, float space) {
    if (factor == 0 || factor == 1 || period == 0) return 0;
    constexpr float TWO_PI = 6.28318530718f;
    return std::pow(2.0f, -10.0f * factor) * gap * std::sin((factor * TWO_PI + space) / period);
}

namespace {
float AxisFor(float previous, float to, float gap, float factor, float period, float space) {
    if (to > 0) return Axis(gap, factor, period, space);
    if (to < 0) return -Axis(std::fabs(gap), factor, period, space);
    return previous;
}
}  // namespace

engine::Vector3 Offsets(engine::Vector3 amplitude, engine::Vector3 to, engine::Vector3 gap, float factor, float period,
                        float space) {
    return {AxisFor(amplitude.x, to.x, gap.x, factor, period, space),
            AxisFor(amplitude.y, to.y, gap.y, factor, period, space),
            AxisFor(amplitude.z, to.z, gap.z, factor, period, space)};
}

}  // namespace PunchCurve
