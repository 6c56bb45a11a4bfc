#pragma once
// A punch of the local scale: the object swells towards `to` and back in a dying swing and ends
// at `from`. The curve is the position punch's.
#include "engine/tween/TweenComponent.h"

class TweenPunchScale : public engine::TweenComponent {
public:
    engine::Vector3 from{1, 1, 1};
    engine::Vector3 to{1, 1, 1};
    engine::Vector3 vecGap{};
    engine::Vector3 vecAmplitude{};
    float m_fPeriod = 0.3f;
    float m_fSpace = 0;

    engine::Vector3 value() const;
    void SetValue(engine::Vector3 value);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetStartToValue() { SetValue(from); }
    void SetEndToValue() { SetValue(to); }

    static TweenPunchScale* Begin(engine::GameObject* go, float duration, engine::Vector3 target);

    float punch(float amplitude, float factor) const;

    void Awake() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    engine::Transform* mTrans = nullptr;
};
