#pragma once
// Plays the alpha of the object's UI graphic, sprite renderer or text mesh (else its canvas
// group) from `from` to `to`.
#include "engine/tween/TweenComponent.h"

namespace engine {

class TweenAlpha : public TweenComponent {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current alpha to `alpha`; with no duration it jumps there and stays disabled.
    static TweenAlpha* Begin(GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
