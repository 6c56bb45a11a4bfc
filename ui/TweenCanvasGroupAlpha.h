#pragma once
// Fades the canvas group of its object from `from` to `to`. Without a canvas group it reads 0
// and changes nothing.
#include "engine/tween/TweenComponent.h"

namespace engine {
class CanvasGroup;
}

class TweenCanvasGroupAlpha : public engine::TweenComponent {
public:
    float from = 1;
    float to = 1;

    float value();
    void SetValue(float alpha);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    static TweenCanvasGroupAlpha* Begin(engine::GameObject* go, float duration, float alpha);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::CanvasGroup* group();
    bool mCached = false;
    engine::CanvasGroup* mCG = nullptr;
};
