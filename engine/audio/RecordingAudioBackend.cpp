#include "engine/audio/RecordingAudioBackend.h"

#include "engine/core/Time.h"

namespace engine {

void RecordingAudioBackend::Play(const AudioPlayRequest& request) {
    Record record;
    static_cast<AudioPlayRequest&>(record) = request;
    record.clip = nullptr;
    records_.push_back(std::move(record));
}

void RecordingAudioBackend::Stop(int voice) {
    Record record;
    record.kind = Kind::Stop;
    record.voice = voice;
    record.volume = 0;
    record.time = Time::unscaledTimeAsDouble();
    // The clip name makes a stop readable on its own in a test's dump.
    for (auto it = records_.rbegin(); it != records_.rend(); ++it) {
        if (it->kind == Kind::Play && it->voice == voice) {
            record.clipName = it->clipName;
            record.music = it->music;
            break;
        }
    }
    records_.push_back(record);
}

}  // namespace engine
