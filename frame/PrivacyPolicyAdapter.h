#pragma once
// The age gate. It comes with the age-gate popup; what the lobby calls of it is declared here and
// shows nothing yet.
#include "frame/Singleton.h"

namespace Olmo {

class PrivacyPolicyAdapter : public Singleton<PrivacyPolicyAdapter> {
public:
    void CheckSettingAndShowPolicyPopup() {}
};

}  // namespace Olmo
