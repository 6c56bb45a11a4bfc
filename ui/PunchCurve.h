#pragma once
// The dying swing of the punch tweens, per axis.
#include "engine/core/Math.h"

namespace PunchCurve {

// One axis at factor f: 0 at both ends, else 2^(-10 f) * gap * sin((f * 2 pi + space) / period).
float Axis(float gap, float factor, float period, float space);

// Every axis of `amplitude` moved for `to` and `gap`: an axis above 0 swings by its gap, one below
// 0 swings by the negated magnitude of its gap, and an axis at 0 keeps its previous offset.
engine::Vector3 Offsets(engine::Vector3 amplitude, engine::Vector3 to, engine::Vector3 gap, float factor, float period,
                        float space);

}  // namespace PunchCurve
