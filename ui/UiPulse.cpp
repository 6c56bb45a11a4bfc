/*
 * Builds a two-step scale sequence on a transform after ending its running tweens and putting its
 * scale back to 1.
 */
#include "ui/UiPulse.h"

#include "engine/core/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

void UiPulse::Pulse(engine::Transform* target, float scale, float up, float down) {
    if (!target) return;
    engine::Tweens::Kill(target);
    target->SetLocalScale({1, 1, 1});
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DOScale(target, scale, up));
    sequence->Append(engine::TransformTweens::DOScale(target, 1.0f, down));
    // Ties the sequence to the transform, so the Kill in the next Pulse finds it.
    sequence->SetTarget(target);
}
