#pragma once
// Where the sound manager's voices go: an audio device in a window, a record headless.
// Called on the main thread only.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

struct AudioPlayRequest {
    int voice = 0;
    std::string clipName;
    AudioClipPtr clip;
    // Volume after the manager's settings (master, music or effects, mute).
    float volume = 1;
    float pitch = 1;
    float delay = 0;
    bool loop = false;
    bool music = false;
    // Time::unscaledTime of the request.
    double time = 0;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void Play(const AudioPlayRequest& request) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
};

}  // namespace engine
