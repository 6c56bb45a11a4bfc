/*
 * Builds object-free tweens from plain callbacks through the Tweens factory.
 */
#include "engine/tween/DOVirtual.h"

#include "engine/tween/Tweens.h"

namespace engine::DOVirtual {

TweenerPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    return Tweens::To([from] { return from; }, std::move(onUpdate), to, duration);
}

SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    // An otherwise empty sequence whose interval is the delay; its completion runs the callback.
    return Tweens::Sequence()->AppendInterval(delay)->OnComplete(std::move(callback))->SetUpdate(ignoreTimeScale);
}

}  // namespace engine::DOVirtual
