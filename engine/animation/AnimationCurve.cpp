/*
 * Keeps keyframes sorted by time and turns a time into a value by interpolating between the two
 * keys around it. The constructor and the factories all insert through AddKey, which establishes
 * that order. Evaluate relies on it for its binary search and for the end values.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode) : mode_(mode) {
    // Inserting one by one sorts unordered input; of two keys at the same time, the later in the
    // list wins.
    for (const Keyframe& k : keys) AddKey(k.time, k.value);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value}, {t1, value}}, CurveInterpolation::Constant);
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0}, {t1, v1}}, CurveInterpolation::Smooth);
}

void AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == time)
        it->value = value;
    else
        keys_.insert(it, {time, value});
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    // Finds the first key after time, so a time exactly on an inner key starts the segment at that
    // key: with keys at 0, 1 and 2, time 1 gives i = 2 and t = 0.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const std::size_t i = static_cast<std::size_t>(it - keys_.begin());
    const Keyframe& a = keys_[i - 1];
    const Keyframe& b = keys_[i];
    const float span = b.time - a.time;
    if (span <= 0 || mode_ == CurveInterpolation::Constant) return a.value;
    const float t = (time - a.time) / span;
    if (mode_ == CurveInterpolation::Linear) return a.value + (b.value - a.value) * t;
    // Hermite with tangents through the neighbours (flat at the ends).
    auto tangent = [&](std::size_t k) {
        if (k == 0 || k + 1 >= keys_.size()) return 0.0f;
        const float dt = keys_[k + 1].time - keys_[k - 1].time;
        return dt > 0 ? (keys_[k + 1].value - keys_[k - 1].value) / dt : 0.0f;
    };
    // Tangents are slopes per unit of time while t runs from 0 to 1, hence the scaling: a slope of
    // 3 over a span of 2 becomes 6.
    const float m0 = tangent(i - 1) * span, m1 = tangent(i) * span;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (-2 * t3 + 3 * t2) * b.value + (t3 - t2) * m1;
}

}  // namespace engine
