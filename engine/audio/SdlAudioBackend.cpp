/*
 * Mixes voices into a mono float stream that SDL pulls through a callback on its audio thread.
 * Play, Stop and SetVolume edit the voice list under the device lock, which SDL also holds during
 * the callback, so an edit falls between two blocks. When no device opens, its id stays 0 and
 * these calls return early. A one-shot voice that runs out is dropped by the mixer, with no word
 * back to the caller.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/audio/SoundDevices.h"
#include "engine/core/Debug.h"

namespace engine {

struct SdlAudioBackend::Mixer {
    struct Voice {
        int id = 0;
        AudioClipPtr clip;
        double position = 0;  // in clip samples
        double step = 1;      // clip samples per device sample
        float volume = 1;
        // Counted in device samples; the clip starts when it reaches 0.
        long delaySamples = 0;
        bool loop = false;
    };

    SDL_AudioDeviceID device = 0;
    int rate = 44100;
    bool subsystem = false;
    std::vector<Voice> voices;  // shared with the audio thread: only under SDL_LockAudioDevice

    static void Callback(void* user, Uint8* stream, int bytes) {
        static_cast<Mixer*>(user)->Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
    }

    void Mix(float* out, int count) {
        std::fill(out, out + count, 0.0f);
        for (Voice& v : voices) {
            const double length = static_cast<double>(v.clip->sampleCount());
            // A clip still being made plays as silence, keeping its time.
            if (!v.clip->ready()) {
                // The delay is used up first and only the rest of the block moves the position:
                // with a delay of 300 and a block of 1024, it advances by 724 steps. Once its
                // samples are ready, the voice comes in where it would have been by then.
                const long wait = std::min<long>(v.delaySamples, count);
                v.delaySamples -= wait;
                v.position += v.step * static_cast<double>(count - wait);
                if (v.loop && length > 0) v.position = std::fmod(v.position, length);
                continue;
            }
            const std::vector<float>& s = v.clip->samples();
            // The test on length keeps an empty clip from being indexed and fmod from dividing by
            // zero.
            for (int i = 0; i < count && length > 0; ++i) {
                if (v.delaySamples > 0) {
                    --v.delaySamples;
                    continue;
                }
                if (v.position >= length) {
                    if (!v.loop) break;
                    // Keeps the overshoot, so a loop does not drift: position 100.5 in a clip of
                    // 100 samples goes on at 0.5.
                    v.position = std::fmod(v.position, length);
                }
                const std::size_t k = static_cast<std::size_t>(v.position);
                const float frac = static_cast<float>(v.position - static_cast<double>(k));
                // Interpolation needs the sample after k. At the last one, a loop blends towards
                // its first sample and a one-shot towards silence.
                const float next = k + 1 < s.size() ? s[k + 1] : (v.loop ? s[0] : 0.0f);
                out[i] += v.volume * (s[k] + (next - s[k]) * frac);
                v.position += v.step;
            }
        }
        std::erase_if(voices, [](const Voice& v) {
            return !v.loop && v.delaySamples <= 0 && v.position >= static_cast<double>(v.clip->sampleCount());
        });
        // Voices are summed, so several loud ones can pass full scale.
        for (int i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }
};

SdlAudioBackend::SdlAudioBackend() : mixer_(std::make_unique<Mixer>()) {
    // With no sound output at all, SDL's ALSA driver would fill the console with the library's
    // errors: the dummy driver plays to nothing instead, unless SDL_AUDIODRIVER chooses a driver.
    const char* chosen = std::getenv("SDL_AUDIODRIVER");
    if (!(chosen && *chosen) && !SoundDevices::OfThisMachine().Any()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        Debug::LogWarning("Audio is off: no sound device");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("Audio is off: ") + SDL_GetError());
        return;
    }
    mixer_->subsystem = true;
    SDL_AudioSpec want{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = &Mixer::Callback;
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    // Only the rate may differ from what was asked; SDL converts the rest, so Mix can count on
    // mono floats.
    mixer_->device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (mixer_->device == 0) {
        Debug::LogWarning(std::string("Audio is off: ") + SDL_GetError());
        return;
    }
    mixer_->rate = have.freq;
    // SDL opens a device paused, so the callback first runs here, after the rate is stored.
    SDL_PauseAudioDevice(mixer_->device, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing ends the callbacks while the mixer they use is still alive.
    if (mixer_->device) SDL_CloseAudioDevice(mixer_->device);
    if (mixer_->subsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::ok() const {
    return mixer_->device != 0;
}

void SdlAudioBackend::Play(const AudioPlayRequest& r) {
    if (!ok() || !r.clip || r.clip->sampleCount() == 0) return;
    Mixer::Voice v;
    v.id = r.voice;
    v.clip = r.clip;
    // A 22050 Hz clip on a 44100 Hz device at pitch 1 gives a step of 0.5, so each clip sample
    // lasts two device samples. The floor on pitch keeps the voice moving forward.
    v.step = static_cast<double>(r.clip->sampleRate()) / mixer_->rate * std::max(r.pitch, 0.01f);
    v.volume = r.volume;
    v.delaySamples = static_cast<long>(std::max(0.0f, r.delay) * mixer_->rate);
    v.loop = r.loop;
    SDL_LockAudioDevice(mixer_->device);
    mixer_->voices.push_back(std::move(v));
    SDL_UnlockAudioDevice(mixer_->device);
}

void SdlAudioBackend::Stop(int voice) {
    if (!ok()) return;
    SDL_LockAudioDevice(mixer_->device);
    std::erase_if(mixer_->voices, [&](const Mixer::Voice& v) { return v.id == voice; });
    SDL_UnlockAudioDevice(mixer_->device);
}

void SdlAudioBackend::SetVolume(int voice, float volume) {
    if (!ok()) return;
    SDL_LockAudioDevice(mixer_->device);
    for (Mixer::Voice& v : mixer_->voices)
        if (v.id == voice) v.volume = volume;
    SDL_UnlockAudioDevice(mixer_->device);
}

}  // namespace engine
