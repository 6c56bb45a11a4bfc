#pragma once
// What an animator is playing: the state's name and tag, how far it is (normalised: 1 is one
// run of the clip; looping states keep counting) and its clip's length.
#include <string>

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    std::string tag;
    float normalizedTime = 0;
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(const std::string& stateName) const { return !name.empty() && name == stateName; }
    bool IsTag(const std::string& stateTag) const { return !tag.empty() && tag == stateTag; }
};

}  // namespace engine
