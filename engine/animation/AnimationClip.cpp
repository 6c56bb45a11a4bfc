/*
 * Stores keyframe curves, sprite keys and events, and plays them on the objects below a root.
 * Sample resolves paths and evaluates the tracks into a Pose, and Apply writes that Pose to the
 * objects, so Blend can mix two in between. Events go a separate way: FireEvents works on the
 * running time, not the wrapped clip time, and publishes the event being sent through
 * AnimationEvent::current(). Sprite keys and events are kept sorted by time as they are added.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "engine/animation/ColorTarget.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {
const AnimationEvent* g_current = nullptr;

Transform* Resolve(GameObject* root, const std::string& path) {
    if (!root) return nullptr;
    return path.empty() ? root->transform() : root->transform()->Find(path);
}

}  // namespace

const AnimationEvent* AnimationEvent::current() {
    return g_current;
}

AnimationClip::AnimationClip(std::string name) : name_(std::move(name)) {}

float AnimationClip::length() const {
    // A negative length_ means unset, so 0 is a length of its own.
    if (length_ >= 0) return length_;
    float end = 0;
    for (const auto& [key, curve] : curves_) end = std::max(end, curve.endTime());
    for (const auto& [path, keys] : spriteTracks_)
        for (const auto& k : keys) end = std::max(end, k.time);
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

float AnimationClip::SettledTime() const {
    if (loop_) return std::numeric_limits<float>::infinity();
    float end = std::max(length(), 0.0f);
    // A set length may be shorter than the last event, which FireEvents still sends when the clip
    // does not loop: length 1 and an event at 1.5 settle at 1.5.
    for (const auto& e : events_) end = std::max(end, e.time);
    return end;
}

void AnimationClip::SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve) {
    curves_[{path, property}] = std::move(curve);
}

const AnimationCurve* AnimationClip::GetCurve(const std::string& path, AnimatedProperty property) const {
    auto it = curves_.find({path, property});
    // The pointer stays valid as curves are added, since map entries do not move; SetCurve assigns
    // into the same entry.
    return it == curves_.end() ? nullptr : &it->second;
}

void AnimationClip::AddPositionKey(const std::string& path, float time, Vector3 p) {
    curves_[{path, AnimatedProperty::PositionX}].AddKey(time, p.x);
    curves_[{path, AnimatedProperty::PositionY}].AddKey(time, p.y);
    curves_[{path, AnimatedProperty::PositionZ}].AddKey(time, p.z);
}

void AnimationClip::AddScaleKey(const std::string& path, float time, Vector3 s) {
    curves_[{path, AnimatedProperty::ScaleX}].AddKey(time, s.x);
    curves_[{path, AnimatedProperty::ScaleY}].AddKey(time, s.y);
    curves_[{path, AnimatedProperty::ScaleZ}].AddKey(time, s.z);
}

void AnimationClip::AddRotationKey(const std::string& path, float time, float degrees) {
    curves_[{path, AnimatedProperty::RotationZ}].AddKey(time, degrees);
}

void AnimationClip::AddColorKey(const std::string& path, float time, Color c) {
    curves_[{path, AnimatedProperty::ColorR}].AddKey(time, c.r);
    curves_[{path, AnimatedProperty::ColorG}].AddKey(time, c.g);
    curves_[{path, AnimatedProperty::ColorB}].AddKey(time, c.b);
    curves_[{path, AnimatedProperty::ColorA}].AddKey(time, c.a);
}

void AnimationClip::AddActiveKey(const std::string& path, float time, bool active) {
    AnimationCurve& curve = curves_[{path, AnimatedProperty::Active}];
    // Keeps the flag at 0 or 1 rather than sliding between keys.
    curve.SetInterpolation(CurveInterpolation::Constant);
    curve.AddKey(time, active ? 1.0f : 0.0f);
}

void AnimationClip::AddSpriteKey(const std::string& path, float time, std::shared_ptr<Sprite> sprite) {
    auto& keys = spriteTracks_[path];
    // Inserted after keys of the same time, so the later addition is the one Sample picks.
    auto it = std::find_if(keys.begin(), keys.end(), [time](const SpriteKey& k) { return k.time > time; });
    keys.insert(it, {time, std::move(sprite)});
}

void AnimationClip::AddEvent(AnimationEvent event) {
    // Events with equal times stay in the order they were added.
    auto it =
        std::find_if(events_.begin(), events_.end(), [&](const AnimationEvent& e) { return e.time > event.time; });
    events_.insert(it, std::move(event));
}

float AnimationClip::ClipTime(float time) const {
    const float len = length();
    // Keeps a zero length out of the wrap below. With length 2, time 5 gives 1 when looping and 2
    // otherwise.
    if (len <= 0) return 0;
    if (loop_) return Mathf::Repeat(time, len);
    return Mathf::Clamp(time, 0.0f, len);
}

void AnimationClip::Sample(GameObject* root, float time, Pose& pose) const {
    pose.values.clear();
    pose.sprites.clear();
    const float t = Mathf::Clamp(time, 0.0f, std::max(length(), 0.0f));
    // The curves are ordered by path, so each path is looked up once.
    const std::string* resolvedPath = nullptr;
    Transform* target = nullptr;
    for (const auto& [key, curve] : curves_) {
        // A null pointer marks that nothing is resolved yet; an empty string could not, because it
        // is the path of the root itself.
        if (!resolvedPath || key.first != *resolvedPath) {
            target = Resolve(root, key.first);
            resolvedPath = &key.first;
        }
        if (target) pose.values.push_back({target, key.second, curve.Evaluate(t)});
    }
    for (const auto& [path, keys] : spriteTracks_) {
        Transform* target = Resolve(root, path);
        if (!target || keys.empty()) continue;
        const SpriteKey* shown = &keys.front();
        // The last key at or before t wins; ahead of the first key, the first sprite shows.
        for (const auto& k : keys)
            if (k.time <= t) shown = &k;
        pose.sprites.push_back({target, shown->sprite});
    }
}

void AnimationClip::Apply(const Pose& pose) {
    using P = AnimatedProperty;
    // Values arrive grouped by path (the curves are ordered by path, then property).
    std::size_t i = 0;
    while (i < pose.values.size()) {
        Transform* target = pose.values[i].target;
        GameObject* go = target->gameObject();
        // One slot per property, empty when the pose has no value for it. The offsets used below
        // rely on the enum listing x, y and z in a row.
        std::array<std::optional<float>, ToUnderlying(P::Active) + 1> set;
        for (; i < pose.values.size() && pose.values[i].target == target; ++i)
            set[ToUnderlying(pose.values[i].property)] = pose.values[i].value;
        auto v = [&](P p, int offset = 0) -> const std::optional<float>& { return set[ToUnderlying(p) + offset]; };
        // The vector with the set ones of the three properties from x; none when none is set.
        auto merged = [&](P x, Vector3 now) -> std::optional<Vector3> {
            // With only x keyed, y and z keep the object's current values.
            if (!v(x) && !v(x, 1) && !v(x, 2)) return std::nullopt;
            return Vector3{v(x).value_or(now.x), v(x, 1).value_or(now.y), v(x, 2).value_or(now.z)};
        };
        if (auto p = merged(P::PositionX, target->localPosition())) target->SetLocalPosition(*p);
        if (auto s = merged(P::ScaleX, target->localScale())) target->SetLocalScale(*s);
        if (v(P::RotationZ)) target->SetLocalRotationZ(*v(P::RotationZ));
        if (Color c; (v(P::ColorR) || v(P::ColorG) || v(P::ColorB) || v(P::ColorA)) && ColorTarget::Read(go, c))
            ColorTarget::Write(go, {v(P::ColorR).value_or(c.r), v(P::ColorG).value_or(c.g), v(P::ColorB).value_or(c.b),
                                    v(P::ColorA).value_or(c.a)});
        // Comes last for this object, so that whatever activation sets off finds its transform and
        // colour in place.
        if (v(P::Active)) go->SetActive(*v(P::Active) >= 0.5f);
    }
    for (const PoseSprite& s : pose.sprites) {
        if (auto* r = s.target->gameObject()->GetComponent<SpriteRenderer>())
            r->SetSprite(s.sprite);
        else if (auto* img = s.target->gameObject()->GetComponent<Image>())
            img->SetSprite(s.sprite);
    }
}

AnimationClip::Pose AnimationClip::Blend(const Pose& a, const Pose& b, float weight) {
    // Starting from b means a value found only in a is dropped and one found only in b is taken
    // unblended.
    Pose out = b;
    for (PoseValue& v : out.values) {
        if (v.property == AnimatedProperty::Active && weight >= 0.5f) continue;
        for (const PoseValue& from : a.values) {
            if (from.target != v.target || from.property != v.property) continue;
            // 10 in a and 20 in b at weight 0.25 give 12.5. A flag takes a's value here, as
            // weights from 0.5 up were skipped above.
            v.value = v.property == AnimatedProperty::Active ? from.value : Mathf::Lerp(from.value, v.value, weight);
            break;
        }
    }
    if (weight < 0.5f) out.sprites = a.sprites;
    return out;
}

void AnimationClip::SampleAnimation(GameObject* root, float time) const {
    // Poses are reused from frame to frame, one per nesting depth: applying a pose may enable an
    // animator, which samples its own clip at once.
    thread_local std::vector<std::unique_ptr<Pose>> poses;
    thread_local std::size_t depth = 0;
    // Poses are held by pointer, so growing the list in a nested call leaves the outer call's pose
    // where it is.
    if (depth == poses.size()) poses.push_back(std::make_unique<Pose>());
    Pose& pose = *poses[depth];
    struct Nesting {
        std::size_t& depth;
        explicit Nesting(std::size_t& d) : depth(d) { ++depth; }
        ~Nesting() { --depth; }
    } nesting(depth);
    Sample(root, time, pose);
    Apply(pose);
}

void AnimationClip::FireEvents(GameObject* root, float from, float to, bool inclusiveStart) const {
    if (events_.empty() || !root || to < from) return;
    const float len = length();
    std::vector<std::pair<float, const AnimationEvent*>> due;
    auto consider = [&](float at, const AnimationEvent& e) {
        if ((inclusiveStart ? at >= from : at > from) && at <= to) due.push_back({at, &e});
    };
    if (!loop_ || len <= 0) {
        for (const auto& e : events_) consider(e.time, e);
    } else {
        // Loop k shifts the events by k * len. With length 2, from 3.5 to 4.5 and events at 0.5
        // and 1.75, loops 1 and 2 give 3.75 and 4.5; 2.5 and 5.75 fall outside.
        const int first = static_cast<int>(std::floor(from / len));
        // Caps the work after a huge step at 101 loops.
        const int last = std::min(static_cast<int>(std::floor(to / len)), first + 100);
        for (int k = first; k <= last; ++k)
            for (const auto& e : events_) consider(float(k) * len + e.time, e);
    }
    std::stable_sort(due.begin(), due.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    // A handler may destroy or deactivate the root; the remaining events are then dropped. The
    // entries of due point into events_, which must not change meanwhile.
    const Ref<GameObject> alive(root);
    for (const auto& [at, e] : due) {
        GameObject* go = alive.get();
        if (!go || !go->activeInHierarchy()) break;
        // Put back afterwards, because a handler can lead to another clip's events being sent.
        const AnimationEvent* previous = g_current;
        g_current = e;
        const bool received = go->SendMessage(e->functionName);
        g_current = previous;
        if (!received)
            Debug::LogWarning("AnimationEvent '" + e->functionName + "' on animation '" + name_ +
                              "' has no receiver! Are you missing a component?");
    }
}

}  // namespace engine
