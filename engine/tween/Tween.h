#pragma once
// The base of tweeners (one value driven by an ease) and sequences (tweens placed on a timeline).
//
// Life of a tween: made by Tweens::To, a shortcut (TransformTweens, DOVirtual) or
// Tweens::Sequence(), it advances in the Tweens phase of every frame, from the frame it was
// made in (one made by a tween callback, from the next frame). After its delay it takes its start
// values and fires OnStart once; it fires OnUpdate on every step, OnComplete when the last loop
// ends, and OnKill when it is killed — by Kill, by completing while auto-kill is on (the
// default), or silently when its target object is destroyed (then OnKill is the only callback).
//
// Holding a tween: the factories return shared pointers; a kept pointer stays safe after the
// tween ended and reads IsActive() == false. The setters return the tween itself for chaining:
//   TransformTweens::DOMove(t, {1, 2, 0}, 0.3f)->SetEase(Ease::OutBack)->OnComplete([] { ... });
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "engine/core/EnumNames.h"
#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

namespace engine {

// Restart jumps back to the start, Yoyo plays every other loop backwards, Incremental adds the
// change of one loop to every following loop.
ENGINE_ENUM(LoopType, int, Restart, Yoyo, Incremental)

// A tween's id: none, a number or a text.
class TweenId {
public:
    TweenId() = default;
    TweenId(int id) : value_(id) {}                       // NOLINT
    TweenId(std::string id) : value_(std::move(id)) {}    // NOLINT
    TweenId(const char* id) : value_(std::string(id)) {}  // NOLINT
    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;

private:
    std::variant<std::monostate, int, std::string> value_;
};

class Tween : public std::enable_shared_from_this<Tween> {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // Null when the tween has no target or its target is gone.
    Object* target() const;
    bool hasTarget() const { return hasTarget_; }
    const TweenId& id() const { return id_; }
    float delay() const { return delay_; }
    Ease ease() const { return ease_; }
    // -1 loops forever.
    int loops() const { return loops_; }
    LoopType loopType() const { return loopType_; }
    bool isIndependentUpdate() const { return independentUpdate_; }
    bool autoKill() const { return autoKill_; }
    bool snapping() const { return snapping_; }

    // One loop, or all loops (infinity when looping forever); the delay is not included.
    float Duration(bool includeLoops = true) const;
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;
    int CompletedLoops() const;

    // Not killed yet.
    bool IsActive() const { return active_; }
    // Active, not paused and not complete.
    bool IsPlaying() const { return active_ && !paused_ && !complete_; }
    bool IsComplete() const { return complete_; }
    // Placed in a sequence, which controls it from then on.
    bool IsSequenced() const { return nested_; }

    // With complete, the tween first jumps to its end (firing OnComplete).
    void Kill(bool complete = false);
    // Jumps to the end of the last loop, firing the callbacks on the way; nothing for a tween
    // that loops forever.
    void Complete();
    void Pause() { paused_ = true; }
    void Play() { paused_ = false; }
    // Back to the start values and playing again.
    void Restart(bool includeDelay = true);
    // Back to the start values, paused.
    void Rewind(bool includeDelay = true);

protected:
    // Float seconds add up with rounding; like routine waits, a step this close to the end reaches it.
    static constexpr double TIME_TOLERANCE = 1e-5;

    Tween();

    // Takes the start values (first step after the delay).
    virtual void Startup() = 0;
    // Shows the state at a time of one loop.
    virtual void Evaluate(int loop, double loopTime) = 0;
    // Shows the start state again (only called once started).
    virtual void ShowStart() = 0;
    // Killed: a sequence ends its parts too.
    virtual void OnKilled() {}
    // Dropped without callbacks.
    virtual void OnDropped() {}

    // Settings, through the setters of TweenOf.
    void ApplyTarget(Object* target);
    void ApplyDelay(float delay);
    void ApplyEase(Ease ease);
    void ApplyLoops(int loops, LoopType type);
    bool Locked() const;

    void Fire(const std::function<void()>& callback);
    template <typename F>
    void Guard(F&& step);

    double TotalDuration() const;
    bool TargetAlive() const;

    float duration_ = 0;
    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    bool independentUpdate_ = false;
    bool autoKill_ = true;
    bool snapping_ = false;
    bool hasTarget_ = false;
    ObjectHandle target_;
    TweenId id_;
    std::function<void()> onStart_, onUpdate_, onComplete_, onKill_;

private:
    friend class Sequence;
    friend class Tweens;

    // The Tweens phase: one step of a top-level tween.
    void Advance(float deltaTime);
    // Goes to a position over all loops (not counting the delay).
    void MoveTo(double position);
    void BackToStart();
    // Ends the tween: OnKill, then its callbacks are released.
    void Finish();
    // Ends the tween without any callback.
    void Drop();

    bool active_ = true;
    bool paused_ = false;
    bool started_ = false;
    bool startFired_ = false;
    bool complete_ = false;
    bool nested_ = false;
    double delayElapsed_ = 0;
    double position_ = 0;
};

// The chaining setters, returning the tween as its own type.
template <typename Self>
class TweenOf : public Tween {
public:
    // The object the tween belongs to: Tweens::Kill(target) and friends find it by this, and the
    // tween is killed silently once the object is destroyed. Shortcuts set it to the object they
    // drive; a tween made with Tweens::To on a component's value should set it to that component.
    std::shared_ptr<Self> SetTarget(Object* target) {
        ApplyTarget(target);
        return self();
    }
    // Seconds before the start; no effect once the tween has started.
    std::shared_ptr<Self> SetDelay(float delay) {
        ApplyDelay(delay);
        return self();
    }
    // Unset means the default ease.
    std::shared_ptr<Self> SetEase(Ease ease) {
        ApplyEase(ease);
        return self();
    }
    // -1 loops forever; no effect once the tween has started or sits in a sequence.
    std::shared_ptr<Self> SetLoops(int loops, LoopType type = LoopType::Restart) {
        ApplyLoops(loops, type);
        return self();
    }
    // True: driven by unscaled time (keeps running while Time::timeScale is 0).
    std::shared_ptr<Self> SetUpdate(bool isIndependentUpdate) {
        independentUpdate_ = isIndependentUpdate;
        return self();
    }
    std::shared_ptr<Self> SetAutoKill(bool autoKill) {
        autoKill_ = autoKill;
        return self();
    }
    std::shared_ptr<Self> SetId(TweenId id) {
        id_ = std::move(id);
        return self();
    }
    // Values are rounded to whole numbers.
    std::shared_ptr<Self> SetSnapping(bool snapping) {
        snapping_ = snapping;
        return self();
    }
    std::shared_ptr<Self> OnStart(std::function<void()> callback) {
        onStart_ = std::move(callback);
        return self();
    }
    std::shared_ptr<Self> OnUpdate(std::function<void()> callback) {
        onUpdate_ = std::move(callback);
        return self();
    }
    std::shared_ptr<Self> OnComplete(std::function<void()> callback) {
        onComplete_ = std::move(callback);
        return self();
    }
    std::shared_ptr<Self> OnKill(std::function<void()> callback) {
        onKill_ = std::move(callback);
        return self();
    }

protected:
    TweenOf() = default;
    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(shared_from_this()); }
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
