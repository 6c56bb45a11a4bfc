#pragma once
// A punch of the position (world or local): the object shakes towards `to` and away in a dying
// swing and comes back to `from` at the end.
#include "ui/TweenPunch.h"

class TweenPunchPosition : public TweenPunch {
public:
    bool worldSpace = false;

    engine::Vector3 value() override;
    void SetValue(engine::Vector3 value) override;

    static TweenPunchPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 target) {
        return BeginPunch<TweenPunchPosition>(go, duration, target);
    }

private:
    engine::Transform* cachedTransform();
    engine::Transform* mTrans = nullptr;
};
