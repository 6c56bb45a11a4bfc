#include "ui/TweenPunchScale.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/PunchCurve.h"

void TweenPunchScale::Awake() {
    mTrans = transform();
}

engine::Vector3 TweenPunchScale::value() const {
    return (mTrans ? mTrans : transform())->localScale();
}

void TweenPunchScale::SetValue(engine::Vector3 value) {
    (mTrans ? mTrans : transform())->SetLocalScale(value);
}

float TweenPunchScale::punch(float amplitude, float factor) const {
    return PunchCurve::Axis(amplitude, factor, m_fPeriod, m_fSpace);
}

void TweenPunchScale::OnUpdate(float factor, bool) {
    vecGap = to - from;
    vecAmplitude = PunchCurve::Offsets(vecAmplitude, to, vecGap, factor, m_fPeriod, m_fSpace);
    SetValue(from + vecAmplitude);
}

TweenPunchScale* TweenPunchScale::Begin(engine::GameObject* go, float duration, engine::Vector3 target) {
    auto* comp = engine::TweenComponent::Begin<TweenPunchScale>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->vecGap = comp->to - comp->from;
    comp->vecAmplitude = {};
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}
