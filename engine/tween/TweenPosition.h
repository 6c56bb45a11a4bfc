#pragma once
// Plays the position from `from` to `to` (local, or world with worldSpace).
#include "engine/tween/TweenComponent.h"

namespace engine {

class TweenPosition : public TweenComponent {
public:
    Vector3 from;
    Vector3 to;
    bool worldSpace = false;

    Vector3 value() const;
    void SetValue(Vector3 value);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current position to `position`; with no duration it jumps there and stays disabled.
    static TweenPosition* Begin(GameObject* go, float duration, Vector3 position, bool worldSpace = false);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
