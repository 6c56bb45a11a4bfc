/*
 * Moves a factor between 0 and 1 over the duration and passes its eased value to OnUpdate. The
 * sign of amountPerDelta_ is the direction, shared by Play, Toggle and Update, and its size
 * follows from the duration. Update takes a start time on its first step, waits out the delay,
 * then advances the factor and applies the style.
 */
#include "engine/TweenComponent.h"

#include <cmath>

#include "engine/Time.h"

namespace engine {
namespace {
// Factor change per second of a tween without length: it ends on its first step.
constexpr float INSTANT = 1000.0f;
}  // namespace

float TweenComponent::amountPerDelta() {
    if (duration <= 0) return amountPerDelta_ < 0 ? -INSTANT : INSTANT;
    // Recomputed when duration changes, keeping the sign: 0.5 s running backwards gives -2 per
    // second.
    if (durationSeen_ != duration) {
        durationSeen_ = duration;
        amountPerDelta_ = std::fabs(1.0f / duration) * (amountPerDelta_ < 0 ? -1.0f : 1.0f);
    }
    return amountPerDelta_;
}

void TweenComponent::Sample(float factor, bool isFinished) {
    OnUpdate(EaseFunction(method, Mathf::Clamp01(factor)), isFinished);
}

void TweenComponent::ResetToBeginning() {
    started_ = false;
    factor_ = amountPerDelta() < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void TweenComponent::Play(bool forward) {
    const float amount = std::fabs(amountPerDelta());
    amountPerDelta_ = forward ? amount : -amount;
    if (!enabled()) {
        SetEnabled(true);
        // A tween that was off waits for the delay again; a running one just changes direction.
        started_ = false;
    }
    Update();
}

void TweenComponent::Toggle() {
    if (factor_ > 0)
        amountPerDelta_ = -amountPerDelta();
    else
        amountPerDelta_ = std::fabs(amountPerDelta());
    SetEnabled(true);
}

void TweenComponent::Restart(float newDuration, float newDelay) {
    started_ = false;
    factor_ = 0;
    duration = newDuration;
    delay = newDelay;
    // No positive duration equals -1, so the rate is computed afresh, and the 1 below makes it run
    // forward.
    durationSeen_ = -1;
    amountPerDelta_ = 1;
    style = Style::Once;
    onFinished.Clear();
    SetEnabled(true);
}

void TweenComponent::FinishAtOnce() {
    Sample(1, true);
    SetEnabled(false);
}

void TweenComponent::Start() {
    Update();
}

void TweenComponent::Update() {
    if (!enabled()) return;
    float delta = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double now = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // The first step fixes the start time; the factor moves from the next one on.
    if (!started_) {
        delta = 0;
        started_ = true;
        startTime_ = now + delay;
    }
    if (now + 1e-5 < startTime_) return;

    factor_ += duration <= 0 ? (amountPerDelta() < 0 ? -1.0f : 1.0f) : amountPerDelta() * delta;
    if (style == Style::Loop) {
        if (factor_ > 1) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // Reflects the overshoot: 1.25 becomes 0.75, now moving down.
            factor_ = 1 - (factor_ - std::floor(factor_));
            amountPerDelta_ = -amountPerDelta_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            amountPerDelta_ = -amountPerDelta_;
        }
    }

    // Once ends on the step that reaches the end of its direction.
    const bool atEnd = amountPerDelta() < 0 ? factor_ <= 1e-6f : factor_ >= 1 - 1e-6f;
    // The first step has delta 0, so a tween with a length that already rests at its end does not
    // finish on that step.
    if (style == Style::Once && (duration <= 0 || (delta > 0 && atEnd) || factor_ > 1 || factor_ < 0)) {
        factor_ = Mathf::Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the handlers run, so one that starts the tween again is not switched off
        // afterwards.
        SetEnabled(false);
        onFinished.Invoke();
    } else {
        Sample(factor_, false);
    }
}

void TweenComponent::OnDisable() {
    started_ = false;
}

}  // namespace engine
