#pragma once
// Makes the game's sounds instead of loading recordings: every clip name maps, through a hash
// of the name, to its own short sound (a tone, a chirp sweeping up or down, a noise burst, or a
// few quick notes, each with an envelope) or, for music, to a loop of a few bars. The same name
// always gives the same samples. A clip's length is worked out at once; its samples are made when
// first read (AudioClip::samples), which costs far more.
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioSynth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    // Null for a name it cannot make (an empty one).
    static AudioClipPtr MakeEffect(const std::string& name);
    static AudioClipPtr MakeMusic(const std::string& name);
};

}  // namespace engine
