#pragma once
// The life counter: the normal or the unlimited-life icon, and the pending-life count, frozen while
// UIManager::holdOnUpdateLife is set.
#include "engine/core/Object.h"
#include "screens/UpdateCounterBase.h"

namespace engine {
class GameObject;
}

class UpdateLife : public UpdateCounterBase {
public:
    engine::Ref<engine::GameObject> objNormal, objInfinity;

    void LateUpdate() override;

    // In the play scene, while the life taken at the start is still to come back and the life
    // shop is not on top, the count shows it (Life + 1, at most 5); otherwise Life.
    static bool ShowsPendingLife();
    static int PendingLifeCount();
};
