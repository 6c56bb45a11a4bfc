/*
 * Builds tweens tied to no object: one feeds a changing number to a callback, the other calls back
 * after a delay.
 */
#include "engine/DOVirtual.h"

#include <cmath>

#include "engine/Tweens.h"

namespace engine::DOVirtual {

TweenerPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate) {
    Tweener::Driver driver;
    driver.apply = [from, to, onUpdate = std::move(onUpdate)](float eased, int loops, bool snap) {
        // loops shifts the value by whole ranges: from 2 to 5, eased 0.5 and loops 1 give 6.5.
        float value = from + (to - from) * (eased + static_cast<float>(loops));
        if (snap) value = std::round(value);
        if (onUpdate) onUpdate(value);
    };
    return Tweens::Create(std::move(driver), duration);
}

SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale) {
    return Tweens::Sequence()->AppendInterval(delay)->OnComplete(std::move(callback))->SetUpdate(ignoreTimeScale);
}

}  // namespace engine::DOVirtual
