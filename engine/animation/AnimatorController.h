#pragma once
// The states of an animator and how it moves between them: named states (each a clip played
// at a speed), parameters (floats, ints, bools and triggers) and transitions that are taken
// when all their conditions hold and, if they have one, once the state reached its exit time
// (normalised). Transitions from "any state" are checked first. The first state added is the
// default. Transitions switch at once (no blending). Shared by the animators that use it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/EnumNames.h"

namespace engine {

class AnimationClip;

ENGINE_ENUM(AnimatorControllerParameterType, int, Float = 1, Int = 3, Bool = 4, Trigger = 9)
ENGINE_ENUM(AnimatorConditionMode, int, If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7)

class AnimatorController {
public:
    struct Parameter {
        std::string name;
        AnimatorControllerParameterType type;
        float defaultValue = 0;  // bools and ints too
    };
    struct Condition {
        AnimatorConditionMode mode;
        std::string parameter;
        float threshold = 0;
        // The parameter's index, found at the first use that finds it.
        mutable int parameterIndex = -1;
    };
    struct Transition {
        std::string from;  // empty: any state
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1;
        bool canTransitionToSelf = false;
        // The index of the state `to`, found at the first use that finds it.
        mutable int toState = -1;

        Transition& If(const std::string& parameter);
        Transition& IfNot(const std::string& parameter);
        Transition& Greater(const std::string& parameter, float threshold);
        Transition& Less(const std::string& parameter, float threshold);
        Transition& Equals(const std::string& parameter, float threshold);
        Transition& NotEqual(const std::string& parameter, float threshold);
        Transition& ExitTime(float normalizedTime);
    };
    struct State {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float speed = 1;
        std::string tag;
    };

    explicit AnimatorController(std::string name = "controller");

    const std::string& name() const { return name_; }
    State& AddState(const std::string& name, std::shared_ptr<AnimationClip> clip, float speed = 1);
    void AddParameter(const std::string& name, AnimatorControllerParameterType type, float defaultValue = 0);
    Transition& AddTransition(const std::string& from, const std::string& to);
    Transition& AddAnyStateTransition(const std::string& to);
    void SetDefaultState(const std::string& name) { defaultState_ = name; }

    const State* FindState(const std::string& name) const;
    const State* defaultState() const;
    const std::vector<State>& states() const { return states_; }
    const std::vector<Parameter>& parameters() const { return parameters_; }
    const Parameter* FindParameter(const std::string& name) const;
    // By index, as animators read them every frame: the state's index (-1 for none), the
    // condition's parameter index (-1 for none), the transition's target state (-1 for none).
    int StateIndex(const std::string& name) const;
    int ParameterIndex(const Condition& condition) const;
    int TargetState(const Transition& transition) const;
    // TransitionsFrom(state) of the state at that index, built once per change of the controller.
    const std::vector<const Transition*>& TransitionsOf(int state) const;
    // Any-state transitions first, then those of the state, in the order they were added.
    std::vector<const Transition*> TransitionsFrom(const std::string& state) const;
    // The first of TransitionsFrom(state) that take accepts (null if none), without building the list.
    template <typename Take>
    const Transition* FirstTransitionFrom(const std::string& state, Take&& take) const {
        for (const auto& t : transitions_)
            if (t->from.empty() && take(*t)) return t.get();
        for (const auto& t : transitions_)
            if (!t->from.empty() && t->from == state && take(*t)) return t.get();
        return nullptr;
    }

private:
    std::string name_;
    std::vector<State> states_;
    std::vector<Parameter> parameters_;
    std::vector<std::unique_ptr<Transition>> transitions_;
    std::string defaultState_;
    // TransitionsOf by state index, valid while builtRevision_ == revision_.
    mutable std::vector<std::vector<const Transition*>> byState_;
    mutable int builtRevision_ = -1;
    int revision_ = 0;
};

}  // namespace engine
