#pragma once
// The simple clip player: clips by name, one playing at a time (a cross-fade blends the old
// one out over fadeLength seconds). A clip that does not loop stops at its end, leaving its
// last frame. Clip events are sent as with the animator.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class AnimationClip;

class Animation : public Component {
public:
    Animation();
    ~Animation() override;

    // The clip Play() plays; also added under its name.
    const std::shared_ptr<AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<AnimationClip> clip);
    bool playAutomatically() const { return playAutomatically_; }
    void SetPlayAutomatically(bool p) { playAutomatically_ = p; }

    // Under newName, or the clip's own name.
    void AddClip(std::shared_ptr<AnimationClip> clip, const std::string& newName = {});
    void RemoveClip(const std::string& name);
    std::shared_ptr<AnimationClip> GetClip(const std::string& name) const;
    int GetClipCount() const { return static_cast<int>(clips_.size()); }

    // False when there is no such clip.
    bool Play();
    bool Play(const std::string& name);
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    void Stop(const std::string& name);
    bool isPlaying() const { return playing_.clip != nullptr; }
    bool IsPlaying(const std::string& name) const;
    // Seconds into the playing clip.
    float time() const { return playing_.time; }

    void Step(float deltaTime);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Playing {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
        float time = 0;
        bool first = true;
    };
    struct Named {
        std::string name;
        std::shared_ptr<AnimationClip> clip;
    };

    std::shared_ptr<AnimationClip> clip_;
    bool playAutomatically_ = true;
    std::vector<Named> clips_;
    Playing playing_;
    Playing fadingOut_;
    float fadeLength_ = 0;
    float fadeElapsed_ = 0;
};

}  // namespace engine
