#pragma once
// The base of the punch tweens: from `from`, each axis swings towards `to` in a dying swing and
// comes back (see PunchCurve); the subclass says what value it moves.
#include "engine/tween/TweenComponent.h"

class TweenPunch : public engine::TweenComponent {
public:
    engine::Vector3 from{};
    engine::Vector3 to{};
    engine::Vector3 vecGap{};
    engine::Vector3 vecAmplitude{};
    float m_fPeriod = 0.3f;
    float m_fSpace = 0;

    virtual engine::Vector3 value() = 0;
    virtual void SetValue(engine::Vector3 value) = 0;

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetStartToValue() { SetValue(from); }
    void SetEndToValue() { SetValue(to); }

    // The offset of one axis at factor f for a gap `amplitude`.
    float punch(float amplitude, float factor) const;

protected:
    void OnUpdate(float factor, bool isFinished) override;

    // Adds or reuses T on the object and punches from its current value towards `target`; with
    // no duration it shows the end at once and stays disabled.
    template <typename T>
    static T* BeginPunch(engine::GameObject* go, float duration, engine::Vector3 target) {
        T* comp = engine::TweenComponent::Begin<T>(go, duration);
        if (!comp) return nullptr;
        comp->from = comp->value();
        comp->to = target;
        comp->vecGap = comp->to - comp->from;
        comp->vecAmplitude = {};
        if (duration <= 0) comp->FinishAtOnce();
        return comp;
    }
};
