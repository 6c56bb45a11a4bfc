#pragma once
// The base of every animated board object (pieces, obstacles, board props): it stands still
// until the animation controller tells it to play its idle animation.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "pieces/AnimationController.h"

namespace engine {
class Animator;
}

class AnimationObject : public engine::Component {
public:
    using IdleAnimationType = AnimationController::IdleAnimationType;

    engine::Ref<engine::Animator> animator;
    IdleAnimationType aniType = IdleAnimationType::None;

    // Before the first frame: takes the animator and, unless the kind keeps its own animation
    // running (None, or a kind of the loop queue), freezes the object.
    void Start() override;
    virtual void PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop);

protected:
    // The idle pattern of the animated obstacles: all at once when the entry animates every
    // object, otherwise numOfAni triggers staggered by the entry's shared count.
    void PlayCommonIdleAnimation(const std::shared_ptr<AnimationProperty>& prop);
    // Every particle system under the object (children included) plays.
    void PlayChildParticleSystems();
    // Every particle system under obj stops and no longer starts or loops by itself.
    static void FreezeParticleSystems(engine::GameObject* obj);
    // Whether a trigger may fire now (a prop may refuse in some animator states).
    virtual bool CanTriggerIdle() const { return true; }

private:
    static engine::Routine TriggerIdleStaggered(engine::Ref<AnimationObject> self,
                                                std::shared_ptr<AnimationProperty> prop);
};
