/*
 * Plays the animation clips of a state machine on a game object. Parameters of every type are kept
 * as floats in one map, which the transitions out of the current state test. Step advances the
 * state's time, samples its clip and fires its events, with one chance to change state before the
 * advance and one after. Rebind, Play and TryTransition all go through Enter to change state, so
 * time and pose restart together.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/AnimationClip.h"
#include "engine/AnimationSystem.h"
#include "engine/AnimatorController.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"

namespace engine {

Animator::Animator() = default;
Animator::~Animator() {
    AnimationSystem::Unregister(this);
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Rebind();
}

// Puts the parameters back to their defaults and enters the default state. Without one the state
// name stays empty, which makes Step try again.
void Animator::Rebind() {
    values_.clear();
    stateName_.clear();
    time_ = 0;
    if (!controller_) return;
    for (const auto& p : controller_->parameters()) values_[p.name] = p.defaultValue;
    if (const auto* s = controller_->defaultState()) Enter(s->name, 0);
}

// Guards the setters, so a misspelt name logs a warning instead of adding a parameter. The getters
// give false or 0 without a warning.
bool Animator::ParameterExists(const std::string& name, const char* what) const {
    if (values_.count(name)) return true;
    Debug::LogWarning(std::string(what) + ": Parameter '" + name + "' does not exist.");
    return false;
}

void Animator::SetTrigger(const std::string& name) {
    if (ParameterExists(name, "Animator.SetTrigger")) values_[name] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
    if (ParameterExists(name, "Animator.ResetTrigger")) values_[name] = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterExists(name, "Animator.SetBool")) values_[name] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterExists(name, "Animator.SetFloat")) values_[name] = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second : 0.0f;
}
void Animator::SetInteger(const std::string& name, int value) {
    if (ParameterExists(name, "Animator.SetInteger")) values_[name] = float(value);
}
int Animator::GetInteger(const std::string& name) const {
    // Rounds to the nearest whole number, so a parameter set to 2.6 as a float reads as 3.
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

// Switches at once: the fade duration is ignored and the two states are never blended.
void Animator::CrossFade(const std::string& stateName, float, int layer, float normalizedTime) {
    Play(stateName, layer, normalizedTime);
}

// 0 without a state or clip; the callers then take the normalized time as 1, so such a state
// counts as played through.
float Animator::stateLength() const {
    const auto* s = controller_ ? controller_->FindState(stateName_) : nullptr;
    return s && s->clip ? s->clip->length() : 0.0f;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int) const {
    AnimatorStateInfo info;
    const auto* s = controller_ ? controller_->FindState(stateName_) : nullptr;
    if (!s) return info;
    info.name = s->name;
    info.tag = s->tag;
    info.length = stateLength();
    info.normalizedTime = info.length > 0 ? time_ / info.length : 1.0f;
    info.speed = s->speed;
    info.loop = s->clip && s->clip->isLooping();
    return info;
}

void Animator::Enter(const std::string& stateName, float normalizedTime) {
    stateName_ = stateName;
    // The name is set first because stateLength() looks it up. Entering at 0.5 in a clip of 2
    // seconds gives a time of 1.
    time_ = normalizedTime * stateLength();
    prevNormalized_ = normalizedTime;
    firstStep_ = true;
    const auto* s = controller_->FindState(stateName);
    // Sampling here shows the new pose at once instead of at the next Step.
    if (s && s->clip) s->clip->SampleAnimation(gameObject(), s->clip->ClipTime(time_));
}

bool Animator::TryTransition(bool afterAdvance) {
    const auto* state = controller_ ? controller_->FindState(stateName_) : nullptr;
    if (!state) return false;
    const float len = stateLength();
    const float now = len > 0 ? time_ / len : 1.0f;
    const bool loop = state->clip && state->clip->isLooping();
    for (const auto* t : controller_->TransitionsFrom(stateName_)) {
        // An empty from can lead back to the current state; without this test, a condition that
        // stays true would restart that state on every step.
        if (t->from.empty() && t->to == stateName_ && !t->canTransitionToSelf) continue;
        if (t->hasExitTime) {
            // With exit time 0.8, an advance from 0.7 to 0.9 moves the floor from -1 to 0 and
            // passes; one from 0.9 to 1.1 stays at 0 and doesn't.
            if (loop && t->exitTime < 1) {
                // Each run of a looping clip passes the exit time once.
                if (!afterAdvance || std::floor(prevNormalized_ - t->exitTime) >= std::floor(now - t->exitTime))
                    continue;
            } else if (now < t->exitTime) {
                // Here the whole played time counts, loops included: an exit time of 2 on a
                // looping clip waits for two runs.
                continue;
            }
        }
        // With neither an exit time nor a condition, nothing could trigger the transition, so it
        // is never taken.
        if (!t->hasExitTime && t->conditions.empty()) continue;
        bool pass = true;
        for (const auto& c : t->conditions) {
            const float v = GetFloat(c.parameter);
            switch (c.mode) {
                case AnimatorConditionMode::If:
                    pass = v != 0;
                    break;
                case AnimatorConditionMode::IfNot:
                    pass = v == 0;
                    break;
                case AnimatorConditionMode::Greater:
                    pass = v > c.threshold;
                    break;
                case AnimatorConditionMode::Less:
                    pass = v < c.threshold;
                    break;
                case AnimatorConditionMode::Equals:
                    pass = v == c.threshold;
                    break;
                case AnimatorConditionMode::NotEqual:
                    pass = v != c.threshold;
                    break;
            }
            if (!pass) break;
        }
        if (!pass) continue;
        // Triggers are used up only once every condition has passed, so a transition that fails
        // leaves them set for a later one.
        for (const auto& c : t->conditions) {
            const auto* p = controller_->FindParameter(c.parameter);
            if (p && p->type == AnimatorControllerParameterType::Trigger) values_[c.parameter] = 0;
        }
        Enter(t->to, 0);
        return true;
    }
    return false;
}

void Animator::Step(float deltaTime) {
    if (!controller_) return;
    if (stateName_.empty()) {
        Rebind();
        if (stateName_.empty()) return;
    }
    // Parameters changed since the last step act first, so a newly entered state receives this
    // step's time.
    TryTransition(false);
    const auto* state = controller_->FindState(stateName_);
    if (!state) return;
    const float len = stateLength();
    const float from = time_;
    prevNormalized_ = len > 0 ? time_ / len : 1.0f;
    time_ += deltaTime * speed_ * state->speed;
    if (state->clip) {
        // Clip events can run code that destroys or disables this animator, so the Ref is tested
        // before members are touched again.
        const Ref<Animator> self(this);
        state->clip->SampleAnimation(gameObject(), state->clip->ClipTime(time_));
        state->clip->FireEvents(gameObject(), from, time_, firstStep_);
        if (!self || !isActiveAndEnabled()) return;
    }
    firstStep_ = false;
    TryTransition(true);
}

// Enabling starts over: parameters set before a disable are lost.
void Animator::OnEnable() {
    AnimationSystem::Register(this);
    Rebind();
}

void Animator::OnDisable() {
    AnimationSystem::Unregister(this);
}

}  // namespace engine
