#pragma once
// The age gate. It comes with the age-gate popup; what the lobby and the game-data load call of it
// is declared here and shows nothing yet.
#include "frame/Singleton.h"

namespace Olmo {

class PrivacyPolicyAdapter : public Singleton<PrivacyPolicyAdapter> {
public:
    bool IsChildPrivacy = false;

    // Sets the age gate up with the game server's switch.
    void Init(bool isShowAgegate) { (void)isShowAgegate; }
    void CheckSettingAndShowPolicyPopup() {}
};

}  // namespace Olmo
