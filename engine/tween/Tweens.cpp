/*
 * Keeps the one list of top-level tweens, and makes, finds and steps them. The factories end in
 * Register, which hooks the list into the running engine if needed and appends the tween. Update
 * advances the list in that order, then removes tweens that were killed or placed in a sequence.
 * Killing and completing work on a snapshot, because the callbacks they fire may make or end other
 * tweens.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr Ease DEFAULT_EASE = Ease::OutQuad;

struct TweenList {
    std::vector<TweenPtr> tweens;
    Ease defaultEase = DEFAULT_EASE;
    // Lives in the engine's phase handler: expired once that engine is gone.
    std::weak_ptr<int> attachment;
};

TweenList& List() {
    static TweenList list;
    return list;
}

// Hooks the list into the running engine's frame loop the first time a tween is made under it.
void EnsureAttached() {
    TweenList& list = List();
    // Without a running engine a new tween is only listed, and the Clear below drops it when the
    // list is next attached.
    if (!Engine::IsRunning() || !list.attachment.expired()) return;
    // Tweens left from an engine that is gone belong to no frame loop any more.
    Tweens::Clear();
    auto sentinel = std::make_shared<int>(0);
    list.attachment = sentinel;
    Engine& engine = Engine::Get();
    // The captured copy keeps the sentinel alive after this function returns; without it the
    // attachment would expire at once and every new tween would add another handler.
    engine.AddPhaseHandler(FramePhase::Tweens, [sentinel] { Tweens::Update(); });
    engine.shuttingDown.Subscribe([] {
        Tweens::Clear();
        // A default ease changed under this engine does not carry over to the next one.
        List().defaultEase = DEFAULT_EASE;
    });
}

template <typename T>
T Register(T tween) {
    // Must come before the push: attaching clears the list and would drop the new tween with it.
    EnsureAttached();
    List().tweens.push_back(tween);
    return tween;
}

float Round(float v, bool snap) {
    return snap ? std::round(v) : v;
}

float Blend(float from, float to, float t, bool snap) {
    return Round(from + (to - from) * t, snap);
}
int Blend(int from, int to, float t, bool) {
    // Worked out in double, since float holds whole numbers exactly only up to 2^24. Halves round
    // away from zero: 0 to 5 at 0.5 gives 3.
    return static_cast<int>(std::lround(from + static_cast<double>(to - from) * t));
}
Vector2 Blend(Vector2 from, Vector2 to, float t, bool snap) {
    return {Blend(from.x, to.x, t, snap), Blend(from.y, to.y, t, snap)};
}
Vector3 Blend(Vector3 from, Vector3 to, float t, bool snap) {
    return {Blend(from.x, to.x, t, snap), Blend(from.y, to.y, t, snap), Blend(from.z, to.z, t, snap)};
}
// Snapping is ignored, as rounding would leave a channel between 0 and 1 with only those two
// values.
Color Blend(Color from, Color to, float t, bool) {
    return {Blend(from.r, to.r, t, false), Blend(from.g, to.g, t, false), Blend(from.b, to.b, t, false),
            Blend(from.a, to.a, t, false)};
}

template <typename T>
TweenerPtr MakeTo(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // Shared by both lambdas: capture fills it when the tween starts and apply reads it on each
    // step. Without a getter it keeps its initial value.
    auto from = std::make_shared<T>();
    Tweener::Driver driver;
    driver.capture = [getter = std::move(getter), from] {
        if (getter) *from = getter();
    };
    driver.apply = [setter = std::move(setter), from, endValue](float eased, int loops, bool snap) {
        // Each added loop shifts the progress by 1: from 2 to 5, one added loop at 0.5 blends at
        // 1.5 and gives 6.5.
        if (setter) setter(Blend(*from, endValue, eased + static_cast<float>(loops), snap));
    };
    return Tweens::Create(std::move(driver), duration);
}

// Tweens not inside a sequence, still active, matching the filter (a snapshot: callbacks may
// change the list).
template <typename F>
std::vector<TweenPtr> Select(F&& filter) {
    // Holding shared pointers keeps the chosen tweens alive even if a callback empties the list.
    std::vector<TweenPtr> out;
    for (const TweenPtr& t : List().tweens)
        if (t->IsActive() && !t->IsSequenced() && filter(*t)) out.push_back(t);
    return out;
}

bool HasTarget(const Tween& t, const Object* target) {
    // A tween without a target, or whose target is gone, also returns null, so a null argument
    // must match nothing.
    return target && t.target() == target;
}

int KillAllOf(const std::vector<TweenPtr>& tweens, bool complete) {
    int count = 0;
    for (const TweenPtr& t : tweens) {
        // The callbacks of an earlier kill may have ended this one already; it is then not
        // counted.
        if (!t->IsActive()) continue;
        t->Kill(complete);
        ++count;
    }
    return count;
}

}  // namespace

TweenerPtr Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                      float duration) {
    return MakeTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenerPtr Tweens::To(std::function<int()> getter, std::function<void(int)> setter, int endValue, float duration) {
    return MakeTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenerPtr Tweens::To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 endValue,
                      float duration) {
    return MakeTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenerPtr Tweens::To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 endValue,
                      float duration) {
    return MakeTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenerPtr Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color endValue,
                      float duration) {
    return MakeTo(std::move(getter), std::move(setter), endValue, duration);
}

TweenerPtr Tweens::Create(Tweener::Driver driver, float duration) {
    return Register(std::make_shared<Tweener>(std::move(driver), duration));
}

SequencePtr Tweens::Sequence() {
    // Qualified because inside Tweens the plain name means this function, not the class.
    return Register(std::make_shared<engine::Sequence>());
}

int Tweens::Kill(Object* target, bool complete) {
    return KillAllOf(Select([&](const Tween& t) { return HasTarget(t, target); }), complete);
}

int Tweens::KillById(const TweenId& id, bool complete) {
    // Tweens without an id compare equal to an empty one, so without this check they would all be
    // killed.
    if (id.empty()) return 0;
    return KillAllOf(Select([&](const Tween& t) { return t.id() == id; }), complete);
}

int Tweens::KillAll(bool complete) {
    return KillAllOf(Select([](const Tween&) { return true; }), complete);
}

int Tweens::Complete(Object* target) {
    int count = 0;
    for (const TweenPtr& t : Select([&](const Tween& tw) { return HasTarget(tw, target); })) {
        // Completing does nothing to a tween that loops forever, so it is left out of the count.
        // The active check is repeated because an earlier completion may have killed this one.
        if (!t->IsActive() || t->loops() < 0) continue;
        t->Complete();
        ++count;
    }
    return count;
}

bool Tweens::IsTweening(Object* target) {
    if (!target) return false;
    for (const TweenPtr& t : List().tweens)
        if (t->IsActive() && !t->IsSequenced() && HasTarget(*t, target)) return true;
    return false;
}

int Tweens::TotalPlayingTweens() {
    int count = 0;
    for (const TweenPtr& t : List().tweens)
        if (!t->IsSequenced() && t->IsPlaying()) ++count;
    return count;
}

Ease Tweens::defaultEase() {
    return List().defaultEase;
}

void Tweens::SetDefaultEase(Ease ease) {
    // Unset cannot serve as a default itself; passing it brings back OutQuad.
    List().defaultEase = ease == Ease::Unset ? DEFAULT_EASE : ease;
}

void Tweens::Update() {
    TweenList& list = List();
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    // Tweens made by callbacks during this pass wait for the next frame.
    const std::size_t count = list.tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, not a reference: a callback that makes a tween may reallocate the vector during
        // Advance.
        TweenPtr tween = list.tweens[i];
        tween->Advance(tween->isIndependentUpdate() ? unscaled : scaled);
    }
    // Removed only after the pass, so that indexes do not shift while it runs. A tween placed in a
    // sequence leaves here because the sequence controls it.
    std::erase_if(list.tweens, [](const TweenPtr& t) { return !t->IsActive() || t->IsSequenced(); });
}

void Tweens::Clear() {
    // Moved out first: destroying a tween may release callbacks that make new tweens.
    std::vector<TweenPtr> dropped = std::move(List().tweens);
    // The standard promises only a valid state for a moved-from vector, so it is emptied
    // explicitly.
    List().tweens.clear();
    for (const TweenPtr& t : dropped) t->Drop();
}

}  // namespace engine
