#pragma once
// Plays the colour of the object's UI graphic, sprite renderer or text mesh from `from` to `to`.
#include "engine/tween/TweenComponent.h"

namespace engine {

class TweenColor : public TweenComponent {
public:
    Color from = Color::white();
    Color to = Color::white();

    Color value() const;
    void SetValue(Color color);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // From the current colour to `color`; with no duration it jumps there and stays disabled.
    static TweenColor* Begin(GameObject* go, float duration, Color color);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};

}  // namespace engine
