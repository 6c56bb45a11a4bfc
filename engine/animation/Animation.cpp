/*
 * Plays named clips on this object. Play and CrossFade choose what runs; each Step then advances
 * the clocks, applies the pose, or a blend of two, and sends the playing clip's events, in that
 * order. OnEnable registers the component with AnimationSystem, and OnDisable takes it out and
 * forgets what was playing. Clips are shared, so one that leaves the list lives on while something
 * still holds it.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {
void WarnNotFound(const std::string& name) {
    Debug::LogWarning("The animation state " + name + " could not be played because it couldn't be found!");
}
}  // namespace

Animation::Animation() = default;
// The system was given a raw pointer to this component, so it must be told before the object goes.
Animation::~Animation() {
    AnimationSystem::Unregister(this);
}

void Animation::SetClip(std::shared_ptr<AnimationClip> clip) {
    clip_ = clip;
    if (clip && !GetClip(clip->name())) AddClip(clip);
}

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName) {
    if (!clip) return;
    const std::string name = newName.empty() ? clip->name() : newName;
    for (Named& n : clips_)
        if (n.name == name) {
            // A clip already playing under this name goes on, since playing_ holds its own
            // pointer.
            n.clip = std::move(clip);
            return;
        }
    clips_.push_back({name, std::move(clip)});
}

void Animation::RemoveClip(const std::string& name) {
    std::erase_if(clips_, [&](const Named& n) { return n.name == name; });
    if (playing_.name == name) playing_ = {};
}

std::shared_ptr<AnimationClip> Animation::GetClip(const std::string& name) const {
    for (const Named& n : clips_)
        if (n.name == name) return n.clip;
    return nullptr;
}

bool Animation::Play() {
    return clip_ ? Play(clip_->name()) : false;
}

bool Animation::Play(const std::string& name) {
    auto clip = GetClip(name);
    if (!clip) {
        WarnNotFound(name);
        return false;
    }
    fadingOut_ = {};
    playing_ = {name, clip, 0, true};
    // Shows the first frame at once instead of at the next Step; events at time 0 wait for that
    // Step, where the first flag includes them.
    clip->SampleAnimation(gameObject(), 0);
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    if (fadeLength <= 0 || !playing_.clip) {
        Play(name);
        return;
    }
    auto clip = GetClip(name);
    if (!clip) {
        WarnNotFound(name);
        return;
    }
    // Any earlier fade is dropped here, so at most two clips blend. With a length of 0.4, the new
    // clip weighs 0.25 after 0.1 s.
    fadingOut_ = playing_;
    playing_ = {name, clip, 0, true};
    fadeLength_ = fadeLength;
    fadeElapsed_ = 0;
}

void Animation::Stop() {
    playing_ = {};
    fadingOut_ = {};
}

void Animation::Stop(const std::string& name) {
    if (playing_.name == name) playing_ = {};
    if (fadingOut_.name == name) fadingOut_ = {};
}

bool Animation::IsPlaying(const std::string& name) const {
    return (playing_.clip && playing_.name == name) || (fadingOut_.clip && fadingOut_.name == name);
}

void Animation::Step(float deltaTime) {
    if (!playing_.clip) return;
    // Event handlers may destroy this component, so its survival is checked through this reference
    // after they have run.
    const Ref<Animation> self(this);
    const float from = playing_.time;
    playing_.time += deltaTime;
    if (fadingOut_.clip) fadingOut_.time += deltaTime;
    fadeElapsed_ += deltaTime;
    const AnimationClip& clip = *playing_.clip;
    const float t = clip.ClipTime(playing_.time);
    if (fadingOut_.clip && fadeElapsed_ < fadeLength_) {
        AnimationClip::Pose a, b;
        fadingOut_.clip->Sample(gameObject(), fadingOut_.clip->ClipTime(fadingOut_.time), a);
        clip.Sample(gameObject(), t, b);
        AnimationClip::Apply(AnimationClip::Blend(a, b, fadeElapsed_ / fadeLength_));
    } else {
        fadingOut_ = {};
        clip.SampleAnimation(gameObject(), t);
    }
    // Holds the clip while its handlers run, since they may stop or replace what is playing; clip
    // above is only a reference.
    const std::shared_ptr<AnimationClip> keep = playing_.clip;
    keep->FireEvents(gameObject(), from, playing_.time, playing_.first);
    if (!self || !playing_.clip) return;
    playing_.first = false;
    if (!clip.isLooping() && playing_.time >= clip.length()) {
        playing_ = {};
        fadingOut_ = {};
    }
}

void Animation::OnEnable() {
    AnimationSystem::Register(this);
    if (playAutomatically_ && clip_) Play();
}

void Animation::OnDisable() {
    AnimationSystem::Unregister(this);
    Stop();
}

}  // namespace engine
