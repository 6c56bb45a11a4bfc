// What counts as a sound output the machine has: a card in the kernel's list, a sound device node,
// or a sound server's socket or address.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/audio/SoundDevices.h"
#include "tests/support/Files.h"
#include "tests/support/HeadlessFixture.h"

namespace {

namespace fs = std::filesystem;

TEST(SoundDevices, ACardADeviceNodeOrASoundServerCountsAndNothingElse) {
    struct Case {
        const char* what;
        const char* cards;   // the card list's text, none for no list
        const char* node;    // a file under the device folder, none for none
        const char* socket;  // a file under the runtime folder, none for none
        bool pulseServer;
        bool any;
    };
    const Case cases[] = {
        {"a bare machine", nullptr, nullptr, nullptr, false, false},
        {"a card list without cards", "--- no soundcards ---\n", nullptr, nullptr, false, false},
        {"a control node only", nullptr, "controlC0", nullptr, false, false},
        {"a card", " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n", nullptr, nullptr, false, true},
        {"a playback node", nullptr, "pcmC0D0p", nullptr, false, true},
        {"a PulseAudio socket", nullptr, nullptr, "pulse/native", false, true},
        {"a PipeWire socket", nullptr, nullptr, "pipewire-0", false, true},
        {"a PulseAudio server elsewhere", nullptr, nullptr, nullptr, true, true},
    };
    for (const Case& c : cases) {
        const testing_support::TempDir temp;
        const fs::path& root = temp.path();
        engine::SoundDevices devices;
        devices.asoundCards = root / "cards";
        devices.devSnd = root / "snd";
        devices.runtimeDir = root / "run";
        devices.pulseServerSet = c.pulseServer;
        if (c.cards) testing_support::WriteFile(devices.asoundCards, c.cards);
        if (c.node) testing_support::WriteFile(devices.devSnd / c.node, "");
        if (c.socket) testing_support::WriteFile(devices.runtimeDir / c.socket, "");
        EXPECT_EQ(devices.Any(), c.any) << c.what;
    }
}

}  // namespace
