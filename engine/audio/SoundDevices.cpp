/*
 * Looks for signs of a sound output, from the cheapest test to the last resort of listing device
 * nodes, and stops at the first hit.
 */
#include "engine/audio/SoundDevices.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

SoundDevices SoundDevices::OfThisMachine() {
    SoundDevices devices;
    // An unset or empty variable leaves the path empty, and Any then skips the sockets.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) devices.runtimeDir = runtime;
    const char* pulse = std::getenv("PULSE_SERVER");
    devices.pulseServerSet = pulse && *pulse;
    return devices;
}

bool SoundDevices::Any() const {
    if (pulseServerSet) return true;
    // With an error_code, a missing or unreadable path counts as not found instead of throwing.
    std::error_code ec;
    if (!runtimeDir.empty())
        for (const char* socket : {"pulse/native", "pipewire-0"})
            if (fs::exists(runtimeDir / socket, ec)) return true;
    if (std::ifstream cards(asoundCards); cards) {
        // A card's line starts with its number: " 0 [PCH            ]: HDA-Intel - ...".
        for (std::string line; std::getline(cards, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            // The digit tells a card from the "no soundcards" line.
            if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') return true;
        }
    }
    for (fs::directory_iterator it(devSnd, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename().string().starts_with("pcm")) return true;
    return false;
}

}  // namespace engine
