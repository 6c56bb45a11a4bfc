/*
 * Turns each transform shortcut into a Tweener driver made of two closures: capture reads the
 * start value from the transform, and apply writes the value for an eased progress. The two share
 * their state through a shared_ptr, so capture has to run before apply. Moves, scales, punches,
 * shakes and jumps go through Drive with a shape function, while rotations and paths build their
 * own drivers because they capture more than one vector. The closures hold the transform as a Ref
 * and do nothing once it is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"

namespace engine::TransformTweens {
namespace {

using Getter = Vector3 (*)(const Transform&);
using Setter = void (*)(Transform&, Vector3);

Vector3 GetPosition(const Transform& t) {
    return t.position();
}
void SetPosition(Transform& t, Vector3 v) {
    t.SetPosition(v);
}
Vector3 GetLocalPosition(const Transform& t) {
    return t.localPosition();
}
void SetLocalPosition(Transform& t, Vector3 v) {
    t.SetLocalPosition(v);
}
Vector3 GetLocalScale(const Transform& t) {
    return t.localScale();
}
void SetLocalScale(Transform& t, Vector3 v) {
    t.SetLocalScale(v);
}
Vector3 GetLocalRotation(const Transform& t) {
    return t.localEulerAngles();
}
// Writes z alone; the x and y that GetLocalRotation reads are dropped, so a rotation driver must
// put its motion in z.
void SetLocalRotation(Transform& t, Vector3 v) {
    t.SetLocalRotationZ(v.z);
}

// Rounds halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
Vector3 Snap(Vector3 v, bool snap) {
    return snap ? Vector3{std::round(v.x), std::round(v.y), std::round(v.z)} : v;
}

// A tween that does nothing, for a missing transform: callers may still chain on it.
TweenerPtr Nothing(const char* what, float duration) {
    Debug::LogWarning(std::string(what) + " needs a transform; the tween does nothing.");
    // The empty driver moves nothing, but the tween keeps the requested duration, so a sequence or
    // callback relying on its length keeps its timing.
    return Tweens::Create({}, duration);
}

// A driver on one Vector3 property of the transform: `shape` turns the start value and the eased
// progress into the value to show.
TweenerPtr Drive(const char* what, Transform* transform, Getter get, Setter set, float duration, bool snapping,
                 std::function<Vector3(Vector3 start, float eased, int loops)> shape) {
    // Tested before the SetTarget below, because a null target would mean a tween without a target
    // rather than one that does nothing.
    if (!transform) return Nothing(what, duration);
    Ref<Transform> ref(transform);
    // Shared, because capture and apply are separate closures: a plain Vector3 captured by value
    // would leave apply with its own copy that capture never fills.
    auto start = std::make_shared<Vector3>();
    Tweener::Driver driver;
    driver.capture = [ref, get, start] {
        if (ref) *start = get(*ref);
    };
    // The shape works on unrounded values and rounding comes last, so snapping does not build up
    // error from step to step.
    driver.apply = [ref, set, start, shape = std::move(shape)](float eased, int loops, bool snap) {
        if (ref) set(*ref, Snap(shape(*start, eased, loops), snap));
    };
    return Tweens::Create(std::move(driver), duration)->SetTarget(transform)->SetSnapping(snapping);
}

// Moves the chosen axes (a mask of 1 per axis) toward the end value; the other axes are read
// back at every step, so other motion on them is kept.
TweenerPtr DriveAxes(const char* what, Transform* transform, Getter get, Setter set, Vector3 endValue, Vector3 axes,
                     float duration, bool snapping) {
    Ref<Transform> ref(transform);
    // The shape dereferences ref without a test of its own; Drive calls it only after finding its
    // own Ref to the same transform alive.
    return Drive(what, transform, get, set, duration, snapping,
                 [ref, get, endValue, axes](Vector3 start, float eased, int loops) {
                     const Vector3 current = get(*ref);
                     // Each loop counted in loops adds one whole start-to-end distance. From 2 to
                     // 5 with eased 0.5 and loops 1, the value is 2 + 3 * 1.5 = 6.5. Unclamped, so
                     // an ease that overshoots 1 passes the end value.
                     const Vector3 blend = Vector3::LerpUnclamped(start, endValue, eased + static_cast<float>(loops));
                     // The mask picks per axis, so the zeros that single-axis callers pass for the
                     // other axes are never shown.
                     return Vector3{axes.x != 0 ? blend.x : current.x, axes.y != 0 ? blend.y : current.y,
                                    axes.z != 0 ? blend.z : current.z};
                 });
}

constexpr Vector3 ALL_AXES{1, 1, 1};
constexpr Vector3 X_AXIS{1, 0, 0};
constexpr Vector3 Y_AXIS{0, 1, 0};

// Keeps the angle as one float instead of going through Drive, since the end angle depends on the
// start angle and can only be worked out at capture.
TweenerPtr DriveRotation(const char* what, Transform* transform, bool world, float endZ, float duration) {
    if (!transform) return Nothing(what, duration);
    Ref<Transform> ref(transform);
    auto from = std::make_shared<float>(0.0f);
    auto to = std::make_shared<float>(0.0f);
    Tweener::Driver driver;
    // The end is stored as start plus the signed shortest turn, so it may lie outside 0 to 360.
    // From 350 to 10 the turn is 20 and the end is 370; blending straight to 10 would spin 340
    // degrees backwards.
    driver.capture = [ref, world, endZ, from, to] {
        if (!ref) return;
        *from = world ? ref->rotationZ() : ref->localRotationZ();
        *to = *from + Mathf::DeltaAngle(*from, endZ);
    };
    driver.apply = [ref, world, from, to](float eased, int loops, bool snap) {
        if (!ref) return;
        // Further loops add the same turn again: from 350 to 370 with eased 0.5 and loops 1, z is
        // 380.
        float z = *from + (*to - *from) * (eased + static_cast<float>(loops));
        if (snap) z = std::round(z);
        world ? ref->SetRotationZ(z) : ref->SetLocalRotationZ(z);
    };
    return Tweens::Create(std::move(driver), duration)->SetTarget(transform);
}

// Swings per second times seconds, cut to a whole number: vibrato 10 over 0.55 seconds gives 5. A
// vibrato below 1 counts as 1. At least 2, because the last swing is the return to zero and a
// single one would show no motion at all.
int Swings(float duration, int vibrato) {
    return std::max(2, static_cast<int>(std::max(1, vibrato) * duration));
}

// Offsets from the start, one per swing end, from 0 back to 0.
std::vector<Vector3> PunchOffsets(Vector3 punch, float duration, int vibrato, float elasticity) {
    const int n = Swings(duration, vibrato);
    elasticity = Mathf::Clamp01(elasticity);
    // Starts with one zero offset, so n swings give n + 1 offsets and n segments between them.
    std::vector<Vector3> offsets{Vector3{}};
    for (int i = 0; i < n; ++i) {
        // The last swing always goes back to zero, whatever the decay, so the property ends on its
        // start value.
        if (i == n - 1) {
            offsets.push_back(Vector3{});
            break;
        }
        // Even swings go along the punch and odd ones against it, scaled by elasticity. A punch of
        // 1 with n = 4 and elasticity 0.5 gives 0, 1, -0.375, 0.5, 0.
        const float decay = 1.0f - static_cast<float>(i) / n;
        offsets.push_back(punch * (decay * (i % 2 == 0 ? 1.0f : -elasticity)));
    }
    return offsets;
}

// The random angles are drawn here, as the shortcut is called, so every loop of the tween replays
// the same shake. The number of draws depends on the swing count: n = 5 takes one first angle and
// three turns.
std::vector<Vector3> ShakeOffsets(Vector3 strength, float duration, int vibrato, float randomness, bool fadeOut) {
    const int n = Swings(duration, vibrato);
    randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
    std::vector<Vector3> offsets{Vector3{}};
    float angle = EffectRandom::Range(0.0f, 360.0f);
    for (int i = 0; i < n; ++i) {
        if (i == n - 1) {
            offsets.push_back(Vector3{});
            break;
        }
        // Each swing heads roughly back the way the last one came.
        if (i > 0) angle = angle - 180.0f + EffectRandom::Range(-randomness, randomness);
        // Without fadeOut every swing keeps its full strength until the last one, which drops
        // straight to zero.
        const float decay = fadeOut ? 1.0f - static_cast<float>(i) / n : 1.0f;
        const float c = std::cos(angle * Mathf::Deg2Rad);
        const float s = std::sin(angle * Mathf::Deg2Rad);
        // The direction is a single angle in the xy plane, and z shares the cosine with x. With a
        // strength in both, z therefore moves in step with x.
        offsets.push_back(Vector3{c * strength.x, s * strength.y, c * strength.z} * decay);
    }
    return offsets;
}

// Treats the offsets as evenly spaced in eased progress: with 5 offsets, eased 0.375 gives at =
// 1.5, halfway between offsets 1 and 2. Progress is clamped, so an overshooting ease holds at the
// first or last offset.
Vector3 SampleOffsets(const std::vector<Vector3>& offsets, float eased) {
    const int segments = static_cast<int>(offsets.size()) - 1;
    if (segments < 1) return Vector3{};
    const float at = Mathf::Clamp01(eased) * segments;
    // At eased 1, at equals segments and k + 1 would run past the end; the limit keeps the last
    // segment and blends fully to its end.
    const int k = std::min(static_cast<int>(at), segments - 1);
    return Vector3::LerpUnclamped(offsets[k], offsets[k + 1], at - k);
}

TweenerPtr DriveOffsets(const char* what, Transform* transform, Getter get, Setter set, std::vector<Vector3> offsets,
                        float duration, bool snapping) {
    // The loop count is ignored, as each loop begins and ends on the captured start and has no
    // distance to add up.
    return Drive(what, transform, get, set, duration, snapping,
                 [offsets = std::move(offsets)](Vector3 start, float eased, int) {
                     return start + SampleOffsets(offsets, eased);
                 });
}

// One curve piece from p1 at u = 0 to p2 at u = 1. p0 and p3 are not reached; they only bend the
// curve so that neighbouring pieces join smoothly.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float u) {
    const float u2 = u * u;
    const float u3 = u2 * u;
    return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
           0.5f;
}

// A path as a polyline with its running lengths, sampled finely enough for a curve.
class PathShape {
public:
    void Build(const std::vector<Vector3>& points, PathType type) {
        samples_.clear();
        // With fewer than three points there is nothing to bend around, so the points themselves
        // serve as samples.
        if (type == PathType::Linear || points.size() < 3) {
            samples_ = points;
        } else {
            constexpr int SUBDIVISIONS = 24;
            const int last = static_cast<int>(points.size()) - 1;
            // The first and last pieces lack an outer neighbour, so an index outside the path
            // repeats the nearest end point.
            auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
            for (int i = 0; i < last; ++i)
                for (int s = 0; s < SUBDIVISIONS; ++s)
                    samples_.push_back(
                        CatmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), static_cast<float>(s) / SUBDIVISIONS));
            // Each piece stops one step short of its end, which the next piece adds as its own
            // start; only the final point is left to add. Four points give 3 * 24 + 1 = 73
            // samples.
            samples_.push_back(points.back());
        }
        lengths_.assign(samples_.size(), 0.0f);
        for (std::size_t i = 1; i < samples_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vector3::Distance(samples_[i - 1], samples_[i]);
    }

    // Maps progress to distance along the path, not to a point index, which keeps the speed even
    // over segments of unequal length. With points at x = 0, 3 and 4 the lengths are 0, 3, 4;
    // progress 0.875 is distance 3.5, halfway along the second segment.
    Vector3 At(float progress) const {
        if (samples_.empty()) return {};
        const float total = lengths_.back();
        // All samples coincide, so there is no length to divide up.
        if (total <= 0) return samples_.back();
        const float d = Mathf::Clamp01(progress) * total;
        // Finds the first sample strictly beyond d. The first length is 0 and d is not negative,
        // so the result is never the first sample and i - 1 below stays in range.
        const auto it = std::upper_bound(lengths_.begin(), lengths_.end(), d);
        // Reached at full progress, when no length exceeds the total.
        if (it == lengths_.end()) return samples_.back();
        const std::size_t i = static_cast<std::size_t>(it - lengths_.begin());
        const float span = lengths_[i] - lengths_[i - 1];
        return Vector3::LerpUnclamped(samples_[i - 1], samples_[i], span > 0 ? (d - lengths_[i - 1]) / span : 1.0f);
    }

private:
    std::vector<Vector3> samples_;
    // Distance from the first sample to each sample; same size as samples_ and never decreasing,
    // which the binary search in At relies on.
    std::vector<float> lengths_;
};

TweenerPtr DrivePath(const char* what, Transform* transform, Getter get, Setter set, std::vector<Vector3> path,
                     float duration, PathType type) {
    if (!transform) return Nothing(what, duration);
    Ref<Transform> ref(transform);
    auto shape = std::make_shared<PathShape>();
    Tweener::Driver driver;
    // The shape can only be built here, since its first point is where the transform stands when
    // the tween starts.
    driver.capture = [ref, get, shape, path = std::move(path), type] {
        if (!ref) return;
        std::vector<Vector3> points{get(*ref)};
        points.insert(points.end(), path.begin(), path.end());
        shape->Build(points, type);
    };
    driver.apply = [ref, set, shape](float eased, int, bool snap) {
        if (ref) set(*ref, Snap(shape->At(eased), snap));
    };
    return Tweens::Create(std::move(driver), duration)->SetTarget(transform);
}

}  // namespace

TweenerPtr DOMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    return DriveAxes("DOMove", transform, GetPosition, SetPosition, endValue, ALL_AXES, duration, snapping);
}

TweenerPtr DOMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return DriveAxes("DOMoveX", transform, GetPosition, SetPosition, {endValue, 0, 0}, X_AXIS, duration, snapping);
}

TweenerPtr DOMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return DriveAxes("DOMoveY", transform, GetPosition, SetPosition, {0, endValue, 0}, Y_AXIS, duration, snapping);
}

TweenerPtr DOLocalMove(Transform* transform, Vector3 endValue, float duration, bool snapping) {
    return DriveAxes("DOLocalMove", transform, GetLocalPosition, SetLocalPosition, endValue, ALL_AXES, duration,
                     snapping);
}

TweenerPtr DOLocalMoveX(Transform* transform, float endValue, float duration, bool snapping) {
    return DriveAxes("DOLocalMoveX", transform, GetLocalPosition, SetLocalPosition, {endValue, 0, 0}, X_AXIS, duration,
                     snapping);
}

TweenerPtr DOLocalMoveY(Transform* transform, float endValue, float duration, bool snapping) {
    return DriveAxes("DOLocalMoveY", transform, GetLocalPosition, SetLocalPosition, {0, endValue, 0}, Y_AXIS, duration,
                     snapping);
}

TweenerPtr DOScale(Transform* transform, Vector3 endValue, float duration) {
    return DriveAxes("DOScale", transform, GetLocalScale, SetLocalScale, endValue, ALL_AXES, duration, false);
}

TweenerPtr DOScale(Transform* transform, float endValue, float duration) {
    // Sets z as well as x and y.
    return DOScale(transform, Vector3{endValue, endValue, endValue}, duration);
}

TweenerPtr DOScaleX(Transform* transform, float endValue, float duration) {
    return DriveAxes("DOScaleX", transform, GetLocalScale, SetLocalScale, {endValue, 0, 0}, X_AXIS, duration, false);
}

TweenerPtr DOScaleY(Transform* transform, float endValue, float duration) {
    return DriveAxes("DOScaleY", transform, GetLocalScale, SetLocalScale, {0, endValue, 0}, Y_AXIS, duration, false);
}

TweenerPtr DORotate(Transform* transform, float endZ, float duration) {
    return DriveRotation("DORotate", transform, true, endZ, duration);
}

TweenerPtr DOLocalRotate(Transform* transform, float endZ, float duration) {
    return DriveRotation("DOLocalRotate", transform, false, endZ, duration);
}

TweenerPtr DOPunchPosition(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity,
                           bool snapping) {
    return DriveOffsets("DOPunchPosition", transform, GetLocalPosition, SetLocalPosition,
                        PunchOffsets(punch, duration, vibrato, elasticity), duration, snapping);
}

TweenerPtr DOPunchScale(Transform* transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return DriveOffsets("DOPunchScale", transform, GetLocalScale, SetLocalScale,
                        PunchOffsets(punch, duration, vibrato, elasticity), duration, false);
}

TweenerPtr DOPunchRotation(Transform* transform, float punchZ, float duration, int vibrato, float elasticity) {
    // The punch lies in z because the rotation setter writes nothing else.
    return DriveOffsets("DOPunchRotation", transform, GetLocalRotation, SetLocalRotation,
                        PunchOffsets({0, 0, punchZ}, duration, vibrato, elasticity), duration, false);
}

TweenerPtr DOShakePosition(Transform* transform, float duration, float strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    // Zero strength in z keeps the depth at its start value.
    return DOShakePosition(transform, duration, Vector3{strength, strength, 0}, vibrato, randomness, snapping, fadeOut);
}

TweenerPtr DOShakePosition(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                           bool snapping, bool fadeOut) {
    return DriveOffsets("DOShakePosition", transform, GetLocalPosition, SetLocalPosition,
                        ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), duration, snapping);
}

TweenerPtr DOShakeScale(Transform* transform, float duration, float strength, int vibrato, float randomness,
                        bool fadeOut) {
    return DOShakeScale(transform, duration, Vector3{strength, strength, 0}, vibrato, randomness, fadeOut);
}

TweenerPtr DOShakeScale(Transform* transform, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
    return DriveOffsets("DOShakeScale", transform, GetLocalScale, SetLocalScale,
                        ShakeOffsets(strength, duration, vibrato, randomness, fadeOut), duration, false);
}

TweenerPtr DOShakeRotation(Transform* transform, float duration, float strength, int vibrato, float randomness,
                           bool fadeOut) {
    // Only the cosine part of each random direction reaches z, so swings differ in size: at
    // strength 90, a direction of 60 degrees turns 45 degrees before fading.
    return DriveOffsets("DOShakeRotation", transform, GetLocalRotation, SetLocalRotation,
                        ShakeOffsets({0, 0, strength}, duration, vibrato, randomness, fadeOut), duration, false);
}

TweenerPtr DOJump(Transform* transform, Vector3 endValue, float jumpPower, int numJumps, float duration,
                  bool snapping) {
    const int jumps = std::max(1, numJumps);
    return Drive("DOJump", transform, GetPosition, SetPosition, duration, snapping,
                 [endValue, jumpPower, jumps](Vector3 start, float eased, int) {
                     // The base line follows an overshooting ease past the end, while the hop
                     // phase below is clamped so that no extra hop begins.
                     Vector3 p = Vector3::LerpUnclamped(start, endValue, eased);
                     const float phase = Mathf::Clamp01(eased) * jumps;
                     const float hop = phase >= jumps ? 0.0f : phase - std::floor(phase);
                     // A parabola that is 0 at both ends of a hop and 1 in the middle. With
                     // jumpPower 2 and 2 jumps, eased 0.25 gives phase 0.5 and adds the full 2.
                     p.y += jumpPower * 4.0f * hop * (1.0f - hop);
                     return p;
                 });
}

TweenerPtr DOPath(Transform* transform, std::vector<Vector3> path, float duration, PathType pathType) {
    return DrivePath("DOPath", transform, GetPosition, SetPosition, std::move(path), duration, pathType);
}

TweenerPtr DOLocalPath(Transform* transform, std::vector<Vector3> path, float duration, PathType pathType) {
    return DrivePath("DOLocalPath", transform, GetLocalPosition, SetLocalPosition, std::move(path), duration, pathType);
}

}  // namespace engine::TransformTweens
