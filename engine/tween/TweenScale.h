#pragma once
// Plays the local scale from `from` to `to`.
#include "engine/tween/TweenComponent.h"

namespace engine {

class TweenScale : public TweenComponent {
public:
    Vector3 from{1, 1, 1};
    Vector3 to{1, 1, 1};

    Vector3 value() const { return transform()->localScale(); }
    void SetValue(Vector3 value) { transform()->SetLocalScale(value); }

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current scale to `scale`; with no duration it jumps there and stays disabled.
    static TweenScale* Begin(GameObject* go, float duration, Vector3 scale);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
