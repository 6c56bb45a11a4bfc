#include "engine/animation/AnimationSystem.h"

#include <algorithm>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

std::vector<Animator*>& Animators() {
    static std::vector<Animator*> list;
    return list;
}

std::vector<Animation*>& Animations() {
    static std::vector<Animation*> list;
    return list;
}

// Hooks the frame loop of the running engine once.
struct Hook {
    Hook() {
        Engine::Get().AddPhaseHandler(FramePhase::Routines, [] {
            // Handlers may enable or destroy animators: step a snapshot of live ones. A sleeping
            // animator stays in the snapshot, so one woken by an earlier one in this pass still
            // steps in its place.
            static std::vector<Ref<Animator>> animators;
            animators.assign(Animators().begin(), Animators().end());
            for (const Ref<Animator>& a : animators)
                if (Animator* animator = a.get(); animator && !animator->asleep() && animator->isActiveAndEnabled())
                    animator->Step(animator->updateMode() == Animator::UpdateMode::UnscaledTime
                                       ? Time::unscaledDeltaTime()
                                       : Time::deltaTime());
            std::vector<Ref<Animation>> animations(Animations().begin(), Animations().end());
            for (const Ref<Animation>& a : animations)
                if (Animation* animation = a.get(); animation && animation->isActiveAndEnabled())
                    animation->Step(Time::deltaTime());
        });
    }
};

EngineLocal<Hook>& Local() {
    static EngineLocal<Hook> local;
    return local;
}

template <typename T>
void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
    Local().Get();
}

}  // namespace

void AnimationSystem::Register(Animator* animator) {
    Add(Animators(), animator);
}
void AnimationSystem::Unregister(Animator* animator) {
    std::erase(Animators(), animator);
}
void AnimationSystem::Register(Animation* animation) {
    Add(Animations(), animation);
}
void AnimationSystem::Unregister(Animation* animation) {
    std::erase(Animations(), animation);
}

}  // namespace engine
