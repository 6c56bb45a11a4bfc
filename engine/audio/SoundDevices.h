#pragma once
// Whether the machine has a sound output that SDL can open: an ALSA card, or the socket of a sound
// server (PulseAudio, PipeWire). Without one, SDL's ALSA driver makes the library print its own
// errors on the console before it fails; the backend then takes SDL's dummy driver instead.
#include <filesystem>

namespace engine {

struct SoundDevices {
    // The kernel's list of sound cards ("--- no soundcards ---" when it has none).
    std::filesystem::path asoundCards = "/proc/asound/cards";
    // The sound device nodes ("pcmC0D0p" ...).
    std::filesystem::path devSnd = "/dev/snd";
    // $XDG_RUNTIME_DIR, where the sound servers put their sockets; empty when unset.
    std::filesystem::path runtimeDir;
    // $PULSE_SERVER names a PulseAudio server elsewhere.
    bool pulseServerSet = false;

    // The places of this machine and this process's environment.
    static SoundDevices OfThisMachine();
    bool Any() const;
};

}  // namespace engine
