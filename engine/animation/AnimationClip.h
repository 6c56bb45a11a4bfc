#pragma once
// Keyframe tracks of the objects under an animated object, each addressed by its path of
// names from that object ("" for the object itself, "Body/Eye" further down): local position,
// scale and z rotation, colour (of its UI graphic, sprite renderer or text mesh), sprite,
// and active flag; plus events at times. Sampling applies the values at a time.
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Sprite;
class Transform;

ENGINE_ENUM(AnimatedProperty, int, PositionX = 0, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, RotationZ, ColorR,
            ColorG, ColorB, ColorA, Active)

class AnimationClip {
public:
    // The values of a clip at one time, before they are applied (so two clips can blend).
    struct PoseValue {
        Transform* target;
        AnimatedProperty property;
        float value;
    };
    struct PoseSprite {
        Transform* target;
        std::shared_ptr<Sprite> sprite;
    };
    struct Pose {
        std::vector<PoseValue> values;
        std::vector<PoseSprite> sprites;
    };

    explicit AnimationClip(std::string name = "clip");

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // The last key or event time unless set.
    float length() const;
    void SetLength(float seconds) { length_ = seconds; }
    bool isLooping() const { return loop_; }
    // No curve, sprite track or event: sampling and playing it change nothing.
    bool HasNothingToPlay() const { return curves_.empty() && spriteTracks_.empty() && events_.empty(); }
    void SetLoop(bool loop) { loop_ = loop; }
    // The running time from which playing on changes nothing: a clip that does not loop holds
    // the pose of its end and has no event left after it; a looping one never settles.
    float SettledTime() const;

    void SetCurve(const std::string& path, AnimatedProperty property, AnimationCurve curve);
    const AnimationCurve* GetCurve(const std::string& path, AnimatedProperty property) const;
    void AddPositionKey(const std::string& path, float time, Vector3 position);
    void AddScaleKey(const std::string& path, float time, Vector3 scale);
    void AddRotationKey(const std::string& path, float time, float degrees);
    void AddColorKey(const std::string& path, float time, Color color);
    void AddActiveKey(const std::string& path, float time, bool active);
    void AddSpriteKey(const std::string& path, float time, std::shared_ptr<Sprite> sprite);
    void AddEvent(AnimationEvent event);
    const std::vector<AnimationEvent>& events() const { return events_; }

    // Applies the values at this time (clamped to the clip) to the objects under root.
    void SampleAnimation(GameObject* root, float time) const;
    // The values at this time, without applying them.
    void Sample(GameObject* root, float time, Pose& pose) const;
    static void Apply(const Pose& pose);
    // Blends numeric values from a to b by weight (b's sprites and flags win past half way).
    static Pose Blend(const Pose& a, const Pose& b, float weight);

    // Clip time for a running time: wrapped when looping, else held at the end.
    float ClipTime(float time) const;
    // Sends the events whose times lie in (from, to] of the running time (or [from, to] when
    // inclusiveStart), across loops; to the components of root.
    void FireEvents(GameObject* root, float from, float to, bool inclusiveStart) const;

private:
    using Key = std::pair<std::string, AnimatedProperty>;
    struct SpriteKey {
        float time;
        std::shared_ptr<Sprite> sprite;
    };
    std::string name_;
    float length_ = -1;
    bool loop_ = false;
    std::map<Key, AnimationCurve> curves_;
    std::map<std::string, std::vector<SpriteKey>> spriteTracks_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
