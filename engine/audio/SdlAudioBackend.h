#pragma once
// Plays the sound manager's voices on the SDL audio device, mixed in SDL's audio thread. The
// only state the two threads share is the voice list, changed under the device lock.
// Opened in a window only.
#include <memory>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    // False when no device could be opened (then nothing plays).
    bool ok() const;

    void Play(const AudioPlayRequest& request) override;
    void Stop(int voice) override;
    void SetVolume(int voice, float volume) override;

private:
    struct Mixer;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace engine
