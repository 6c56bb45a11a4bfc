#include "ui/TweenPunchPosition.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/PunchCurve.h"

engine::Transform* TweenPunchPosition::cachedTransform() {
    if (!mTrans) mTrans = transform();
    return mTrans;
}

engine::Vector3 TweenPunchPosition::value() {
    engine::Transform* t = cachedTransform();
    return worldSpace ? t->position() : t->localPosition();
}

void TweenPunchPosition::SetValue(engine::Vector3 value) {
    engine::Transform* t = cachedTransform();
    if (worldSpace)
        t->SetPosition(value);
    else
        t->SetLocalPosition(value);
}

float TweenPunchPosition::punch(float amplitude, float factor) const {
    return PunchCurve::Axis(amplitude, factor, m_fPeriod, m_fSpace);
}

void TweenPunchPosition::OnUpdate(float factor, bool) {
    vecGap = to - from;
    vecAmplitude = PunchCurve::Offsets(vecAmplitude, to, vecGap, factor, m_fPeriod, m_fSpace);
    SetValue(from + vecAmplitude);
}

TweenPunchPosition* TweenPunchPosition::Begin(engine::GameObject* go, float duration, engine::Vector3 target) {
    auto* comp = engine::TweenComponent::Begin<TweenPunchPosition>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = target;
    comp->vecGap = comp->to - comp->from;
    comp->vecAmplitude = {};
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}
