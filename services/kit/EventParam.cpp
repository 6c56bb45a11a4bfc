/*
 * Rounds numeric parameters and builds a parameter from a variant, choosing the constructor by the
 * type it holds.
 */
#include "services/kit/EventParam.h"

#include <cfenv>
#include <cmath>

namespace Pellora::Analytics {

// 1.23456789 is scaled to 1234567.89, rounded to 1234568 and divided back to 1.234568. Infinity
// and NaN come back unchanged.
double EventParam::Round(double value) {
    if (!std::isfinite(value)) return value;
    const double scale = 1e6;
    const double scaled = value * scale;
    // Too large to hold a sixth decimal place: already as exact as a double goes.
    if (std::fabs(scaled) >= 9007199254740992.0) return value;
    // nearbyint follows the thread's current rounding mode, so nearest is set for the call and the
    // caller's mode put back.
    const int mode = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(scaled) / scale;
    std::fesetround(mode);
    return rounded;
}

EventParam EventParam::FromObject(std::string key, const Value& value) {
    return std::visit(
        [&key](const auto& v) -> EventParam {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return EventParam(std::move(key));
            else
                return EventParam(std::move(key), v);
        },
        value);
}

}  // namespace Pellora::Analytics
