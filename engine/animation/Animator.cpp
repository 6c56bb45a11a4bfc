/*
 * Runs a one-layer state machine over an AnimatorController and poses the object from the current
 * state's clip. Step tests transitions, advances time_, samples the clip, fires its events, tests
 * transitions again, and may fall asleep if none was taken. Rebind, Play and TryTransition all
 * start a state through Enter. Parameters of every type live as floats in values_, in the
 * controller's order, and writing one wakes the animator. Sleep stops time_, so Wake and
 * GetCurrentAnimatorStateInfo make up the missed time from Clock.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine {

Animator::Animator() = default;
// AnimationSystem keeps raw pointers, so the entry must go before the object does.
Animator::~Animator() {
    AnimationSystem::Unregister(this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Sizes values_ from the controller's current parameters, so one added afterwards stays unknown to
// this animator until the next call.
void Animator::Rebind() {
    Wake();
    values_.clear();
    stateName_.clear();
    state_ = -1;
    time_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_.push_back(p.defaultValue);
    if (const auto* s = controller_->defaultState()) Enter(s->name, 0);
}

std::size_t Animator::Index(const std::string& name) const {
    const auto* p = controller_ ? controller_->FindParameter(name) : nullptr;
    return p ? static_cast<std::size_t>(p - controller_->parameters().data()) : values_.size();
}

// Wakes even if the value written turns out the same, because conditions are tested only in Step,
// which a sleeping animator does not get. The pointer leads into values_ and is good only until
// the next Rebind.
float* Animator::Value(const std::string& name, const char* what) {
    if (const std::size_t i = Index(name); i < values_.size()) {
        Wake();
        return &values_[i];
    }
    Debug::LogWarning(std::string(what) + ": Parameter '" + name + "' does not exist.");
    return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
    if (float* v = Value(name, "Animator.SetTrigger")) *v = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (float* v = Value(name, "Animator.ResetTrigger")) *v = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (float* v = Value(name, "Animator.SetBool")) *v = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    return GetFloat(name) != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (float* v = Value(name, "Animator.SetFloat")) *v = value;
}
float Animator::GetFloat(const std::string& name) const {
    const std::size_t i = Index(name);
    return i < values_.size() ? values_[i] : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (float* v = Value(name, "Animator.SetInteger")) *v = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    return static_cast<int>(std::lround(GetFloat(name)));
}

bool Animator::HasState(int, const std::string& stateName) const {
    return controller_ && controller_->FindState(stateName);
}

void Animator::Play(const std::string& stateName, int, float normalizedTime) {
    if (!controller_ || !controller_->FindState(stateName)) {
        Debug::LogWarning("Animator.Play: State could not be found: " + stateName);
        return;
    }
    Enter(stateName, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::CrossFade(const std::string& stateName, float, int layer, float normalizedTime) {
    Play(stateName, layer, normalizedTime);
}

namespace {

using State = AnimatorController::State;

float Length(const State* s) {
    return s && s->clip ? s->clip->length() : 0.0f;
}

// Runs of the clip so far; a state without length counts as done.
float Normalized(float time, float length) {
    return length > 0 ? time / length : 1.0f;
}

bool Holds(AnimatorConditionMode mode, float v, float threshold) {
    switch (mode) {
        case AnimatorConditionMode::If:
            return v != 0;
        case AnimatorConditionMode::IfNot:
            return v == 0;
        case AnimatorConditionMode::Greater:
            return v > threshold;
        case AnimatorConditionMode::Less:
            return v < threshold;
        case AnimatorConditionMode::Equals:
            return v == threshold;
        case AnimatorConditionMode::NotEqual:
            return v != threshold;
    }
    return false;
}

}  // namespace

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const auto* s = controller_ ? controller_->FindState(stateName_) : nullptr;
    float time = time_;
    // Adds the time slept without waking: 2 seconds asleep at speed 1 and state speed 0.5 add 1
    // second to the reported time.
    if (asleep_ && s) time += std::max(0.0f, Clock() - sleptAt_) * speed_ * s->speed;
    if (!s) return info;
    info.name = s->name;
    info.tag = s->tag;
    info.length = Length(s);
    info.normalizedTime = Normalized(time, info.length);
    info.speed = s->speed;
    info.loop = s->clip && s->clip->isLooping();
    return info;
}

// Needs a controller. An unknown name leaves state_ at -1 but is kept, and Step looks it up again.
// The clip is sampled at once, so the object takes the new pose before the next Step; starting at
// 0.5 of a 2 second clip sets time_ to 1.
void Animator::Enter(const std::string& stateName, float normalizedTime) {
    Wake();
    stateName_ = stateName;
    state_ = controller_->StateIndex(stateName);
    const auto* s = state_ >= 0 ? &controller_->states()[static_cast<std::size_t>(state_)] : nullptr;
    time_ = normalizedTime * Length(s);
    prevNormalized_ = normalizedTime;
    firstStep_ = true;
    if (s && s->clip) s->clip->SampleAnimation(gameObject(), s->clip->ClipTime(time_));
}

// Takes at most one transition, the first in TransitionsOf order that passes. afterAdvance says
// that prevNormalized_ to now is the span this step has just played.
bool Animator::TryTransition(bool afterAdvance) {
    if (!controller_ || state_ < 0) return false;
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    const float now = Normalized(time_, Length(&state));
    const bool loop = state.clip && state.clip->isLooping();
    auto value = [this](const AnimatorController::Condition& c) {
        const int i = controller_->ParameterIndex(c);
        return i >= 0 && static_cast<std::size_t>(i) < values_.size() ? values_[static_cast<std::size_t>(i)] : 0.0f;
    };
    const AnimatorController::Transition* taken = nullptr;
    for (const AnimatorController::Transition* candidate : controller_->TransitionsOf(state_)) {
        const AnimatorController::Transition& t = *candidate;
        // Without this, an any-state transition whose condition stays true would restart its own
        // target on each step.
        if (t.from.empty() && controller_->TargetState(t) == state_ && !t.canTransitionToSelf) continue;
        if (t.hasExitTime) {
            // With exit time 0.75, going from 0.7 to 0.8 moves the floor from -1 to 0 and passes;
            // 0.8 to 0.9 stays at 0 and does not. Exit times of 1 and up take the other branch and
            // count total runs, so 2 means after two runs.
            if (loop && t.exitTime < 1) {
                // Each run of a looping clip passes the exit time once.
                if (!afterAdvance || std::floor(prevNormalized_ - t.exitTime) >= std::floor(now - t.exitTime)) continue;
            } else if (now < t.exitTime) {
                continue;
            }
        } else if (t.conditions.empty()) {
            // With neither an exit time nor conditions, a transition is never taken.
            continue;
        }
        bool holds = true;
        for (const auto& c : t.conditions)
            if (!Holds(c.mode, value(c), c.threshold)) {
                holds = false;
                break;
            }
        if (holds) {
            taken = &t;
            break;
        }
    }
    if (!taken) return false;
    // Only triggers named by the taken transition are used up; others stay set for a later one.
    for (const auto& c : taken->conditions) {
        const int i = controller_->ParameterIndex(c);
        if (i >= 0 && static_cast<std::size_t>(i) < values_.size() &&
            controller_->parameters()[static_cast<std::size_t>(i)].type == AnimatorControllerParameterType::Trigger)
            values_[static_cast<std::size_t>(i)] = 0;
    }
    Enter(taken->to, 0);
    return true;
}

float Animator::Clock() const {
    return updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledTime() : Time::time();
}

void Animator::SleepIfStill() {
    if (!controller_ || state_ < 0) return;
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    // A clip played to its end holds its last pose, already applied by this step.
    const bool settled = !state.clip || state.clip->HasNothingToPlay() || time_ >= state.clip->SettledTime();
    if (!settled) return;
    // Exit times depend on the state time, conditions only on the parameters: an exit time of a
    // clip that does not loop, once passed, leaves only the conditions.
    const bool loop = state.clip && state.clip->isLooping();
    const float now = Normalized(time_, Length(&state));
    // A looping clip keeps reaching its exit time, and an exit time still ahead needs time_ to
    // advance, so both must stay awake.
    for (const AnimatorController::Transition* t : controller_->TransitionsOf(state_))
        if (t->hasExitTime && (loop || now < t->exitTime)) return;
    asleep_ = true;
    sleptAt_ = Clock();
}

void Animator::Wake() {
    if (!asleep_) return;
    asleep_ = false;
    if (!controller_ || state_ < 0) return;
    // The frames slept, but for the current one, which the next step plays.
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    const float frame = updateMode_ == UpdateMode::UnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // The current frame is left out because the coming Step adds it: 2 seconds slept with a 0.1
    // second frame add 1.9 here. The clamp covers waking in the same frame it fell asleep, where
    // the difference is negative.
    time_ += std::max(0.0f, Clock() - sleptAt_ - frame) * speed_ * state.speed;
}

void Animator::Step(float deltaTime) {
    if (!controller_) return;
    if (stateName_.empty()) {
        // No state has been entered yet, for example because the controller had none at OnEnable,
        // so each step tries again.
        Rebind();
        if (stateName_.empty()) return;
    }
    // A state named before the controller had it.
    if (state_ < 0) state_ = controller_->StateIndex(stateName_);
    if (state_ < 0) return;
    // Reacts to parameters set since the last step, so the state switched to already plays this
    // frame's time.
    TryTransition(false);
    if (state_ < 0) return;
    const auto& state = controller_->states()[static_cast<std::size_t>(state_)];
    const float from = time_;
    prevNormalized_ = Normalized(time_, Length(&state));
    time_ += deltaTime * speed_ * state.speed;
    if (state.clip) {
        // An event handler may destroy or disable this animator; the Ref tells whether members may
        // still be touched afterwards.
        const Ref<Animator> self(this);
        state.clip->SampleAnimation(gameObject(), state.clip->ClipTime(time_));
        state.clip->FireEvents(gameObject(), from, time_, firstStep_);
        if (!self || !isActiveAndEnabled()) return;
    }
    firstStep_ = false;
    if (!TryTransition(true)) SleepIfStill();
}

// Parameters set and states played while disabled are lost here, as Rebind resets them.
void Animator::OnEnable() {
    AnimationSystem::Register(this);
    Rebind();
}

void Animator::OnDisable() {
    AnimationSystem::Unregister(this);
}

}  // namespace engine
