#pragma once
// Plays named animations on numbered tracks, as a skeletal animation's tracks do: each track runs
// one animation at a time, once or looping, and a new one on a track ends the one before. An
// animation is a tween sequence made by its builder for the player's object; a one-shot animation that
// runs to its end raises Complete with its track and name.
#include <functional>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Sequence.h"

class TrackAnimationPlayer : public engine::Component {
public:
    using Builder = std::function<std::shared_ptr<engine::Sequence>(engine::GameObject& target)>;

    void AddAnimation(const std::string& name, Builder builder);
    // Starts the animation on the track; false when no animation has that name.
    bool SetAnimation(int track, const std::string& name, bool loop);
    // The animation running on the track, empty when none.
    std::string Current(int track) const;
    void ClearTrack(int track);

    engine::Event<int, const std::string&> Complete;

    // Destroyed: every track ends without a completion.
    void OnDestroy() override;

private:
    struct Entry {
        std::string name;
        std::shared_ptr<engine::Sequence> tween;
    };
    std::map<std::string, Builder> animations_;
    std::map<int, Entry> tracks_;
};
