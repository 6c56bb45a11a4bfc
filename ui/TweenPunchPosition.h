#pragma once
// A punch of the position: the object shakes towards `to` and away in a dying swing and comes
// back to `from` at the end. Each axis swings by its own gap; an axis whose `to` is 0 keeps its
// last offset.
#include "engine/tween/TweenComponent.h"

class TweenPunchPosition : public engine::TweenComponent {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    bool worldSpace = false;
    engine::Vector3 vecGap{};
    engine::Vector3 vecAmplitude{};
    float m_fPeriod = 0.3f;
    float m_fSpace = 0;

    engine::Vector3 value();
    void SetValue(engine::Vector3 value);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetStartToValue() { SetValue(from); }
    void SetEndToValue() { SetValue(to); }

    // Punches from the current position towards `target`; with no duration it shows the end
    // at once and stays disabled.
    static TweenPunchPosition* Begin(engine::GameObject* go, float duration, engine::Vector3 target);

    // The offset of one axis at factor f for a gap `amplitude`: a swing of period m_fPeriod that
    // dies as 2^(-10 f), zero at both ends.
    float punch(float amplitude, float factor) const;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Transform* cachedTransform();
    engine::Transform* mTrans = nullptr;
};
