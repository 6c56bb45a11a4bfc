/*
 * Runs the life of a tween: Advance uses up the delay and passes the rest of the step to MoveTo,
 * which starts the tween once, works out the loop and the time in it, has the subclass show that
 * through Evaluate, and fires the callbacks. Any callback or subclass step may end the tween, so
 * active_ is tested again after each. Finish and Drop are the two ways to end; only Finish calls
 * OnKill. A nested tween ignores Advance and the public controls.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guarded.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween() : ease_(Tweens::defaultEase()) {}

Tween::~Tween() = default;

// A tween whose step throws is killed.
template <typename F>
void Tween::Guard(F&& step) {
    if (!RunGuarded(step, "A tween step (killed)")) Finish();
}

void Tween::Fire(const std::function<void()>& callback) {
    if (!callback) return;
    // A copy, so that a callback may replace itself.
    const std::function<void()> call = callback;
    Guard(call);
}

Object* Tween::target() const {
    return hasTarget_ ? Object::Resolve(target_) : nullptr;
}

// A target marked for destruction counts as gone: nothing is shown on an object in its last frame.
bool Tween::TargetAlive() const {
    if (!hasTarget_) return true;
    const Object* object = Object::Resolve(target_);
    if (!object || object->IsDestroying()) return false;
    const auto* component = dynamic_cast<const Component*>(object);
    // A component also counts as gone when its game object is being destroyed, even if it is not
    // marked itself.
    return !component || !component->gameObject() || !component->gameObject()->IsDestroying();
}

double Tween::TotalDuration() const {
    if (loops_ < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration_) * loops_;
}

float Tween::Duration(bool includeLoops) const {
    return includeLoops ? static_cast<float>(TotalDuration()) : duration_;
}

int Tween::CompletedLoops() const {
    if (complete_) return loops_;
    if (duration_ <= 0) return 0;
    // The tolerance counts a loop as done when rounding leaves the position a hair below its end.
    return static_cast<int>(std::floor(position_ / duration_ + TIME_TOLERANCE));
}

float Tween::Elapsed(bool includeLoops) const {
    if (includeLoops || duration_ <= 0) return static_cast<float>(position_);
    if (complete_) return duration_;
    return static_cast<float>(position_ - CompletedLoops() * static_cast<double>(duration_));
}

float Tween::ElapsedPercentage(bool includeLoops) const {
    // Endless loops have no total to measure against, so the percentage falls back to the current
    // loop.
    const double length = includeLoops && loops_ >= 0 ? TotalDuration() : duration_;
    if (length <= 0) return complete_ ? 1.0f : 0.0f;
    return static_cast<float>(Elapsed(includeLoops && loops_ >= 0) / length);
}

// Delay and loops shape the timeline, so they are fixed once time has begun to count or a sequence
// has placed the tween.
bool Tween::Locked() const {
    return started_ || nested_ || delayElapsed_ > 0;
}

void Tween::ApplyTarget(Object* target) {
    hasTarget_ = target != nullptr;
    target_ = target ? target->handle() : ObjectHandle{};
}

void Tween::ApplyDelay(float delay) {
    if (Locked()) return;
    delay_ = delay > 0 ? delay : 0;
}

void Tween::ApplyEase(Ease ease) {
    ease_ = ease == Ease::Unset ? Tweens::defaultEase() : ease;
}

void Tween::ApplyLoops(int loops, LoopType type) {
    if (Locked()) return;
    // Any negative count means endless and is stored as -1; zero becomes one loop.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
}

void Tween::Advance(float deltaTime) {
    if (!active_ || paused_ || complete_ || nested_) return;
    if (!TargetAlive()) {
        Finish();
        return;
    }
    double step = deltaTime;
    if (delayElapsed_ < delay_) {
        delayElapsed_ += step;
        if (delayElapsed_ + TIME_TOLERANCE < delay_) return;
        // Time beyond the delay is carried into the tween. With a delay of 0.5, 0.4 elapsed and a
        // step of 0.3, the tween moves by 0.2.
        step = std::max(0.0, delayElapsed_ - delay_);
        delayElapsed_ = delay_;
    }
    MoveTo(position_ + step);
}

void Tween::MoveTo(double position) {
    if (!started_) {
        started_ = true;
        Guard([this] { Startup(); });
        if (!active_) return;
    }
    if (!startFired_) {
        startFired_ = true;
        Fire(onStart_);
        if (!active_) return;
    }
    const double total = TotalDuration();
    const bool finite = std::isfinite(total);
    // Lands exactly on the total, so rounding cannot leave a tween just short of completion.
    if (finite && position >= total - TIME_TOLERANCE) position = total;
    if (position < 0) position = 0;
    position_ = position;

    int loop = 0;
    double loopTime = 0;
    if (duration_ > 0) {
        loop = static_cast<int>(std::floor(position / duration_));
        loopTime = position - loop * static_cast<double>(duration_);
        // The end belongs to the last loop, not to the start of another: duration 2, 3 loops and
        // position 6 give loop 2 at time 2.
        if (finite && loop >= loops_) {
            loop = loops_ - 1;
            loopTime = duration_;
        }
    } else if (finite) {
        loop = loops_ - 1;
    }
    Guard([&] { Evaluate(loop, loopTime); });
    if (!active_) return;
    Fire(onUpdate_);
    if (!active_) return;

    if (!finite || position < total) {
        // Clearing this lets a tween moved back from its end complete again.
        complete_ = false;
        return;
    }
    if (complete_) return;
    // Set before the callback, so that code in it already sees the tween as complete.
    complete_ = true;
    Fire(onComplete_);
    if (active_ && autoKill_ && !nested_) Finish();
}

// started_ and startFired_ stay set, so a replay neither runs Startup nor fires onStart_ again.
void Tween::BackToStart() {
    if (started_) Guard([this] { ShowStart(); });
    position_ = 0;
    complete_ = false;
}

void Tween::Finish() {
    if (!active_) return;
    // Cleared first, so a Kill from OnKilled or the callback returns at once.
    active_ = false;
    OnKilled();
    // Moved out before the callbacks are cleared, and run last, when the tween is fully ended.
    const std::function<void()> onKill = std::move(onKill_);
    // Released so that callbacks holding the tween do not keep it alive.
    onStart_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
    if (onKill) RunGuarded(onKill, "A tween's OnKill");
}

void Tween::Drop() {
    if (!active_) return;
    active_ = false;
    OnDropped();
    onStart_ = onUpdate_ = onComplete_ = onKill_ = nullptr;
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (nested_) {
        Debug::LogWarning("A tween inside a sequence is controlled by its sequence; Kill is ignored.");
        return;
    }
    if (complete) Complete();
    Finish();
}

void Tween::Complete() {
    if (!active_ || nested_ || loops_ < 0) return;
    if (!TargetAlive()) {
        Finish();
        return;
    }
    // Skips any delay still left.
    delayElapsed_ = delay_;
    MoveTo(TotalDuration());
}

void Tween::Restart(bool includeDelay) {
    if (!active_ || nested_) return;
    if (!TargetAlive()) {
        Finish();
        return;
    }
    BackToStart();
    if (!active_) return;
    delayElapsed_ = includeDelay ? 0 : delay_;
    paused_ = false;
}

void Tween::Rewind(bool includeDelay) {
    Restart(includeDelay);
    if (active_) paused_ = true;
}

}  // namespace engine
