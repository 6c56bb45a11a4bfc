#pragma once
// A punch of the local scale: the object swells towards `to` and back in a dying swing and ends
// at `from`.
#include "ui/TweenPunch.h"

class TweenPunchScale : public TweenPunch {
public:
    TweenPunchScale() {
        from = {1, 1, 1};
        to = {1, 1, 1};
    }

    engine::Vector3 value() override;
    void SetValue(engine::Vector3 value) override;

    static TweenPunchScale* Begin(engine::GameObject* go, float duration, engine::Vector3 target) {
        return BeginPunch<TweenPunchScale>(go, duration, target);
    }

    void Awake() override;

private:
    engine::Transform* mTrans = nullptr;
};
