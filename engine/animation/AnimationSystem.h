#pragma once
// Steps every enabled animator and clip player once a frame, after Update and the routines
// (the Routines phase), with scaled time (or unscaled for animators that ask).
namespace engine {

class Animation;
class Animator;

class AnimationSystem {
public:
    static void Register(Animator* animator);
    static void Unregister(Animator* animator);
    static void Register(Animation* animation);
    static void Unregister(Animation* animation);
};

}  // namespace engine
