#pragma once
// Plays the states of an animator controller on its object: the current state's clip is
// sampled every frame (after Update and the routines, before LateUpdate), its events are
// sent, and transitions are taken when their parameters and exit times say so. Triggers stay
// set until a transition uses them. Enabling the animator starts its default state afresh.
// States, parameters and transitions are looked up by index every frame. An animator in a state
// with nothing to play (no clip, or one without curves, sprite keys or events) and no exit-time
// transition, whose transitions' conditions all fail, sleeps: it costs nothing per frame until a
// parameter is set or a state is played (its state time is caught up then).
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"

namespace engine {

class AnimatorController;

class Animator : public Component {
public:
    ENGINE_NESTED_ENUM(UpdateMode, int, Normal = 0, UnscaledTime)

    Animator();
    ~Animator() override;

    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
    void SetController(std::shared_ptr<AnimatorController> controller);
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    UpdateMode updateMode() const { return updateMode_; }
    void SetUpdateMode(UpdateMode m) { updateMode_ = m; }

    // An unknown parameter logs a warning and does nothing (reads give the neutral value).
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;

    // Starts the state at normalizedTime (from its start by default); the layer is ignored
    // (one layer). An unknown state logs a warning.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0);
    // Switches at once, like Play.
    void CrossFade(const std::string& stateName, float transitionDuration, int layer = -1, float normalizedTime = 0);
    bool HasState(int layer, const std::string& stateName) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    const std::string& currentStateName() const { return stateName_; }
    // Back to the default state and parameters.
    void Rebind();

    // Advances by deltaTime seconds (the frame loop calls it with the frame time).
    void Step(float deltaTime);
    // True while it sleeps in a state with nothing to play, or one whose clip (not looping) has
    // played to its end (the frame loop does not step it).
    bool asleep() const { return asleep_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    // Where the parameter's value is in values_; values_.size() for none (or one added to the
    // controller since Rebind).
    std::size_t Index(const std::string& name) const;
    // The parameter's value to set; null (with a warning naming what asked) when there is none.
    float* Value(const std::string& name, const char* what);
    void Enter(const std::string& stateName, float normalizedTime);
    bool TryTransition(bool afterAdvance);
    // Falls asleep when nothing can happen until a parameter is set or a state played.
    void SleepIfStill();
    // Wakes, catching the state time up with the time slept.
    void Wake();
    float Clock() const;

    std::shared_ptr<AnimatorController> controller_;
    float speed_ = 1;
    UpdateMode updateMode_ = UpdateMode::Normal;
    std::vector<float> values_;  // by the index of the controller's parameter
    std::string stateName_;
    int state_ = -1;  // the index of stateName_ in the controller
    bool asleep_ = false;
    float sleptAt_ = 0;
    float time_ = 0;
    float prevNormalized_ = 0;
    bool firstStep_ = true;
};

}  // namespace engine
