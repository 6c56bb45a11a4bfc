/*
 * Turns the tween factor into an offset on three axes through PunchCurve and hands the subclass
 * `from` plus that offset.
 */
#include "ui/TweenPunch.h"

#include "ui/PunchCurve.h"

float TweenPunch::punch(float amplitude, float factor) const {
    return PunchCurve::Axis(amplitude, factor, m_fPeriod, m_fSpace);
}

void TweenPunch::OnUpdate(float factor, bool) {
    vecGap = to - from;
    vecAmplitude = PunchCurve::Offsets(vecAmplitude, to, vecGap, factor, m_fPeriod, m_fSpace);
    SetValue(from + vecAmplitude);
}
