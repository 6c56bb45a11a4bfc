/*
 * Turns a prize wheel and its pointer with tweens kept in a Motion, and picks the slot to stop at
 * by weight. TurnFast stops what the Motion still runs before it starts; TurnToSlot does not, so
 * its caller has to call Stop first if the earlier tweens and loop sound should end.
 */
#include "ui/SpinWheel.h"

#include <numeric>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/Tweens.h"
#include "frame/SoundSFX.h"

namespace {
constexpr float kPointerSwing = -36.0f;

// Turns the transform by `degrees` from its reset rotation over duration.
engine::TweenerPtr TurnBy(engine::Transform* t, float degrees, float duration) {
    // The angle runs as a plain number, so several full turns are really turned through. The Ref
    // is tested at each step, in case the transform is gone.
    engine::Ref<engine::Transform> ref(t);
    return engine::DOVirtual::Float(0, degrees, duration,
                                    [ref](float z) {
                                        if (ref) ref->SetLocalRotationZ(z);
                                    })
        ->SetTarget(t);
}
}  // namespace

int SpinWheel::PickSlot(const std::vector<int>& weights, int r) {
    // Only the first eight weights count, while Draw adds up all of them; an r that falls in the
    // surplus ends at the last slot. For weights 10, 20, 70 and r = 30, the sums 10 and 30 do not
    // exceed r but 100 does, so slot 2 is picked.
    const int count = std::min<int>(MaxItem, static_cast<int>(weights.size()));
    int sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += weights[i];
        if (sum > r) return i;
    }
    return count > 0 ? count - 1 : 0;
}

int SpinWheel::Draw(const std::vector<int>& weights, int expectedTotal) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    if (total != expectedTotal)
        engine::Debug::LogWarning("spin weights add up to " + std::to_string(total) + ", not " +
                                  std::to_string(expectedTotal));
    // The max keeps the range from being empty when the weights add up to 0; r is then 0.
    return PickSlot(weights, engine::Random::Range(0, std::max(1, total)));
}

void SpinWheel::Stop(Motion& motion) {
    if (motion.body && motion.body->IsPlaying()) motion.body->Kill();
    if (motion.pointer && motion.pointer->IsPlaying()) motion.pointer->Kill();
    motion.body.reset();
    motion.pointer.reset();
    engine::SoundManager::Stop(motion.loopSound);
}

void SpinWheel::TurnFast(engine::Transform* body, engine::Transform* pointer, Motion& motion,
                         std::function<void()> onEnd) {
    Stop(motion);
    if (body) {
        body->SetLocalRotationZ(0);
        // 2880 degrees are eight turns. onEnd hangs on this tween alone, so without a body it is
        // never called.
        motion.body =
            TurnBy(body, 2880, 1.0f)->SetEase(engine::Ease::Linear)->SetDelay(0.01f)->OnComplete(std::move(onEnd));
    }
    if (pointer) {
        pointer->SetLocalRotationZ(0);
        motion.pointer = engine::TransformTweens::DOLocalRotate(pointer, kPointerSwing, 0.015625f)
                             ->SetEase(engine::Ease::Linear)
                             ->SetLoops(64, engine::LoopType::Yoyo)
                             ->SetDelay(0.01f);
    }
    motion.loopSound = SoundSFX::Play(kLoopClip);
}

void SpinWheel::TurnToSlot(engine::Transform* body, engine::Transform* pointer, int slot, int numOfRotation,
                           float duration, Motion& motion, std::function<void()> onEnd) {
    body->SetLocalRotationZ(0);
    pointer->SetLocalRotationZ(0);
    // Five rotations and slot 3 give 5 * 360 + 3 * 45 = 1935 degrees.
    motion.body = TurnBy(body, static_cast<float>(numOfRotation * 360 + slot * 45), duration)
                      ->SetEase(engine::Ease::OutCirc)
                      ->OnComplete(std::move(onEnd));
    auto ticks = engine::Tweens::Sequence();
    ticks->Append(engine::TransformTweens::DOLocalRotate(pointer, kPointerSwing, 0.0625f)
                      ->SetLoops(slot + numOfRotation * 8, engine::LoopType::Restart));
    // Each restarted tick ends at the full swing, so this last step brings the pointer back to
    // rest.
    ticks->Append(engine::TransformTweens::DOLocalRotate(pointer, 0, 0.0625f));
    ticks->SetEase(engine::Ease::OutCirc);
    ticks->SetTarget(pointer);
    motion.pointer = ticks;
    SoundSFX::Play(kEndClip);
}
