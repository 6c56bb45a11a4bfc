#pragma once
// Tweens tied to no object: a float driven from one value to another, and a delayed call.
// Being tied to nothing, they end only by completing or by Tweens::KillAll / their own Kill.
#include <functional>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine::DOVirtual {

// Calls onUpdate with the value at every step.
TweenerPtr Float(float from, float to, float duration, std::function<void(float)> onUpdate);
// Calls the callback once after delay seconds (of real time unless ignoreTimeScale is false).
SequencePtr DelayedCall(float delay, std::function<void()> callback, bool ignoreTimeScale = true);

}  // namespace engine::DOVirtual
