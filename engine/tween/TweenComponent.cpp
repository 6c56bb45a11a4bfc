/*
 * Moves a factor between 0 and 1 by frame time and hands its eased value to the subclass. Update
 * does the stepping, and Start and Play also call it directly. While started_ is false, the next
 * enabled Update fixes a new start time from the delay; disabling clears the flag, so the delay
 * counts again after enabling.
 */
#include "engine/tween/TweenComponent.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine {
namespace {
// Factor change per second of a tween without length: it ends on its first step.
constexpr float INSTANT = 1000.0f;
}  // namespace

float TweenComponent::amountPerDelta() const {
    // A duration of 0.5 played in reverse gives -2 per second.
    return (duration <= 0 ? INSTANT : 1.0f / duration) * sign_;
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
    sign_ = forward ? 1.0f : -1.0f;
    // A tween that is already enabled keeps its start time and factor, so it turns around from
    // where it is.
    if (!enabled()) {
        SetEnabled(true);
        started_ = false;
    }
    Update();
}

void TweenComponent::Toggle() {
    // At factor 0 there is nothing to reverse, so it goes forward.
    sign_ = factor_ > 0 ? -sign_ : 1.0f;
    SetEnabled(true);
}

void TweenComponent::Restart(float newDuration, float newDelay) {
    started_ = false;
    factor_ = 0;
    duration = newDuration;
    delay = newDelay;
    sign_ = 1;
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
    // The tolerance lets a step through that rounding leaves just short of the start time.
    if (now + 1e-5 < startTime_) return;

    // Without a length, one step covers the whole range.
    factor_ += duration <= 0 ? sign_ : amountPerDelta() * delta;
    if (style == Style::Loop) {
        if (factor_ > 1) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            // 1.25 folds back to 0.75, and the direction flips.
            factor_ = 1 - (factor_ - std::floor(factor_));
            sign_ = -sign_;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            sign_ = -sign_;
        }
    }

    // Once ends on the step that reaches the end of its direction.
    const bool atEnd = amountPerDelta() < 0 ? factor_ <= 1e-6f : factor_ >= 1 - 1e-6f;
    // The first step has a delta of 0, so a factor already at its end waits for a later step to
    // finish.
    if (style == Style::Once && (duration <= 0 || (delta > 0 && atEnd) || factor_ > 1 || factor_ < 0)) {
        factor_ = Mathf::Clamp01(factor_);
        Sample(factor_, true);
        // Disabled before the event fires, so a handler that plays the tween again is not switched
        // off afterwards.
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
