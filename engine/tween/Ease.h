#pragma once
// The standard easing curves by name. EaseFunction maps linear progress t in [0, 1] to eased
// progress: 0 at 0 and 1 at 1 for every ease; Back and Elastic overshoot in between.
#include "engine/core/EnumNames.h"

namespace engine {

// Unset stands for the tween library's default ease (Tweens::defaultEase()).
// clang-format off
ENGINE_ENUM(Ease, int,
            Unset, Linear,
            InSine, OutSine, InOutSine,
            InQuad, OutQuad, InOutQuad,
            InCubic, OutCubic, InOutCubic,
            InQuart, OutQuart, InOutQuart,
            InQuint, OutQuint, InOutQuint,
            InExpo, OutExpo, InOutExpo,
            InCirc, OutCirc, InOutCirc,
            InElastic, OutElastic, InOutElastic,
            InBack, OutBack, InOutBack,
            InBounce, OutBounce, InOutBounce)
// clang-format on

// Unset eases like Linear here; tweens resolve Unset to the default ease when they are made.
float EaseFunction(Ease ease, float t);

}  // namespace engine
