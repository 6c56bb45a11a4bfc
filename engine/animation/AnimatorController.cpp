/*
 * Stores states, parameters and transitions as lists filled by name, and answers the index queries
 * an Animator makes while stepping. Target states and condition parameters are resolved to indices
 * on first use and remembered in the transition or condition, which works because entries are
 * appended and never removed or reordered. Adding a state or transition raises revision_, which
 * makes TransitionsOf rebuild its per-state lists on its next call.
 */
#include "engine/animation/AnimatorController.h"

#include "engine/animation/AnimationClip.h"

namespace engine {

using Transition = AnimatorController::Transition;

// Like the other condition builders, appends one condition and returns the transition for
// chaining. All of them must hold: If("a") followed by Less("b", 2) needs a non-zero and b under
// 2.
Transition& Transition::If(const std::string& p) {
    conditions.push_back({AnimatorConditionMode::If, p, 0});
    return *this;
}
Transition& Transition::IfNot(const std::string& p) {
    conditions.push_back({AnimatorConditionMode::IfNot, p, 0});
    return *this;
}
Transition& Transition::Greater(const std::string& p, float threshold) {
    conditions.push_back({AnimatorConditionMode::Greater, p, threshold});
    return *this;
}
Transition& Transition::Less(const std::string& p, float threshold) {
    conditions.push_back({AnimatorConditionMode::Less, p, threshold});
    return *this;
}
Transition& Transition::Equals(const std::string& p, float threshold) {
    conditions.push_back({AnimatorConditionMode::Equals, p, threshold});
    return *this;
}
Transition& Transition::NotEqual(const std::string& p, float threshold) {
    conditions.push_back({AnimatorConditionMode::NotEqual, p, threshold});
    return *this;
}
// Counted in runs of the clip: 0.5 is halfway, 1 its end.
Transition& Transition::ExitTime(float normalizedTime) {
    hasExitTime = true;
    exitTime = normalizedTime;
    return *this;
}

AnimatorController::AnimatorController(std::string name) : name_(std::move(name)) {}

// A known name keeps its index and tag and gets only the new clip and speed. The returned
// reference is good until another state is added, since the vector may then move its elements.
AnimatorController::State& AnimatorController::AddState(const std::string& name, std::shared_ptr<AnimationClip> clip,
                                                        float speed) {
    for (State& s : states_)
        if (s.name == name) {
            s.clip = std::move(clip);
            s.speed = speed;
            return s;
        }
    states_.push_back({name, std::move(clip), speed, {}});
    ++revision_;
    if (defaultState_.empty()) defaultState_ = name;
    return states_.back();
}

// Animators copy the defaults in Rebind, so a new parameter or default reaches a running one only
// at its next Rebind.
void AnimatorController::AddParameter(const std::string& name, AnimatorControllerParameterType type,
                                      float defaultValue) {
    for (Parameter& p : parameters_)
        if (p.name == name) {
            p.type = type;
            p.defaultValue = defaultValue;
            return;
        }
    parameters_.push_back({name, type, defaultValue});
}

Transition& AnimatorController::AddTransition(const std::string& from, const std::string& to) {
    // Held by pointer so that the returned reference and the pointers in byState_ survive later
    // additions to the vector.
    transitions_.push_back(std::make_unique<Transition>());
    transitions_.back()->from = from;
    transitions_.back()->to = to;
    ++revision_;
    return *transitions_.back();
}

Transition& AnimatorController::AddAnyStateTransition(const std::string& to) {
    return AddTransition("", to);
}

const AnimatorController::State* AnimatorController::FindState(const std::string& name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

int AnimatorController::StateIndex(const std::string& name) const {
    const State* s = FindState(name);
    return s ? static_cast<int>(s - states_.data()) : -1;
}

// A parameter not found leaves -1, so one added later is still found by a following call.
int AnimatorController::ParameterIndex(const Condition& condition) const {
    if (condition.parameterIndex < 0)
        if (const Parameter* p = FindParameter(condition.parameter))
            condition.parameterIndex = static_cast<int>(p - parameters_.data());
    return condition.parameterIndex;
}

int AnimatorController::TargetState(const Transition& transition) const {
    if (transition.toState < 0) transition.toState = StateIndex(transition.to);
    return transition.toState;
}

// builtRevision_ starts at -1 and revision_ at 0, so the first call builds the lists. A rebuild
// replaces them, so the returned reference should not be kept across changes to the controller.
const std::vector<const Transition*>& AnimatorController::TransitionsOf(int state) const {
    if (builtRevision_ != revision_) {
        byState_.assign(states_.size(), {});
        for (std::size_t i = 0; i < states_.size(); ++i) byState_[i] = TransitionsFrom(states_[i].name);
        builtRevision_ = revision_;
    }
    static const std::vector<const Transition*> none;
    return state >= 0 && static_cast<std::size_t>(state) < byState_.size() ? byState_[static_cast<std::size_t>(state)]
                                                                           : none;
}

const AnimatorController::State* AnimatorController::defaultState() const {
    return FindState(defaultState_);
}

const AnimatorController::Parameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const Parameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

std::vector<const Transition*> AnimatorController::TransitionsFrom(const std::string& state) const {
    std::vector<const Transition*> out;
    // Returning false refuses each transition, so the search runs through both of its passes and
    // collects every match.
    FirstTransitionFrom(state, [&](const Transition& t) {
        out.push_back(&t);
        return false;
    });
    return out;
}

}  // namespace engine
