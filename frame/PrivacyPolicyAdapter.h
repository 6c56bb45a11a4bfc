#pragma once
// The age gate. It comes with the age-gate popup; what the game-data load calls of it is declared
// here and does nothing yet.
#include "frame/Singleton.h"

namespace Olmo {

class PrivacyPolicyAdapter : public Singleton<PrivacyPolicyAdapter> {
public:
    bool IsChildPrivacy = false;

    // Sets the age gate up with the game server's switch.
    void Init(bool isShowAgegate) { (void)isShowAgegate; }
};

}  // namespace Olmo
