#pragma once
// A float over time through keyframes: linear between keys by default, held (Constant) or
// smooth (tangents from the neighbouring keys). Before the first key and after the last the
// end values hold.
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

ENGINE_ENUM(CurveInterpolation, int, Linear = 0, Constant, Smooth)

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation mode = CurveInterpolation::Linear);
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // Adds a key in time order (replacing one at the same time).
    void AddKey(float time, float value);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    CurveInterpolation interpolation() const { return mode_; }
    void SetInterpolation(CurveInterpolation mode) { mode_ = mode; }
    float Evaluate(float time) const;
    // Time of the last key (0 without keys).
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

private:
    std::vector<Keyframe> keys_;
    CurveInterpolation mode_ = CurveInterpolation::Linear;
};

}  // namespace engine
