#pragma once
// The headless audio backend: plays nothing and records every play and stop it is sent, so
// tests can check what the game asked for.
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Stop };
    // A play keeps the request as sent (without the clip's samples); a stop has the voice, the
    // clip name, whether it was music, and the time.
    struct Record : AudioPlayRequest {
        Kind kind = Kind::Play;
    };

    void Play(const AudioPlayRequest& request) override;
    void Stop(int voice) override;
    // Volume changes (fades, settings) are not requests of the game and are not recorded.
    void SetVolume(int, float) override {}

    const std::vector<Record>& records() const { return records_; }
    void Clear() { records_.clear(); }

private:
    std::vector<Record> records_;
};

}  // namespace engine
