#pragma once
// Plays the local rotation from `from` to `to` (Euler degrees; only z turns in this 2D world).
// The angle is blended as given, so 0 to 360 is one full turn.
#include "engine/tween/TweenComponent.h"

namespace engine {

class TweenRotation : public TweenComponent {
public:
    Vector3 from;
    Vector3 to;

    Vector3 value() const { return transform()->localEulerAngles(); }
    void SetValue(Vector3 value) { transform()->SetLocalEulerAngles(value); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current rotation to `rotation`; with no duration it jumps there and stays disabled.
    static TweenRotation* Begin(GameObject* go, float duration, Vector3 rotation);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
