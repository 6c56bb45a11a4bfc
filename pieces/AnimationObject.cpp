/*
 * Freezes a board object at start and later fires its idle animation, either at once or in turn
 * with the other objects of its queue entry. The turns come from aniCount in the shared
 * AnimationProperty, which each staggered trigger reads and raises. Subclasses pick the pattern in
 * PlayIdleAnimation and can veto a trigger through CanTriggerIdle.
 */
#include "pieces/AnimationObject.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"

void AnimationObject::Start() {
    // Taken before the early returns, so kinds that keep running have their animator too.
    animator = GetComponent<engine::Animator>();
    if (aniType == IdleAnimationType::None) return;
    if (AnimationController::Instance()->IsRegistedLoopAnimation(aniType)) return;
    if (engine::Animator* a = animator.get(); a && a->HasState(0, AnimationController::NoAnimationName))
        a->Play(AnimationController::NoAnimationName);
    FreezeParticleSystems(gameObject());
}

void AnimationObject::PlayChildParticleSystems() {
    for (engine::ParticleSystem* ps : GetComponentsInChildren<engine::ParticleSystem>(true)) ps->Play(false);
}

void AnimationObject::FreezeParticleSystems(engine::GameObject* obj) {
    if (!obj) return;
    for (engine::ParticleSystem* ps : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        ps->SetPlayOnAwake(false);
        ps->SetLoop(false);
        ps->Stop(false);
    }
}

void AnimationObject::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {}

void AnimationObject::PlayCommonIdleAnimation(const std::shared_ptr<AnimationProperty>& prop) {
    if (!prop) return;
    engine::Animator* a = animator.get();
    if (!a) return;
    if (prop->numOfAniObj == -1) {
        if (CanTriggerIdle()) a->SetTrigger(AnimationController::IdleAnimationName);
        return;
    }
    StartRoutine(TriggerIdleStaggered(this, prop));
}

// Three objects with numOfAni 1, starting from aniCount 0, take counts 0, 1 and 2 and so wait 0.1,
// 0.2 and 0.3 s. A refused trigger still uses up its turn.
engine::Routine AnimationObject::TriggerIdleStaggered(engine::Ref<AnimationObject> self,
                                                      std::shared_ptr<AnimationProperty> prop) {
    for (int i = 0; i < prop->numOfAni; ++i) {
        // The count is raised before the wait; raised after it, objects started together would
        // read the same value and fire together.
        const int c = prop->aniCount;
        prop->aniCount = c + 1;
        co_await engine::Seconds{AnimationController::AnimationTerm * static_cast<float>(c + 1)};
        // The object may have gone during the wait, so it is looked up again through its Ref.
        AnimationObject* object = self.get();
        if (!object) co_return;
        if (engine::Animator* a = object->animator.get(); a && object->CanTriggerIdle())
            a->SetTrigger(AnimationController::IdleAnimationName);
    }
}
