/*
 * Turns the time within a loop into eased progress for the driver, either of whose functions may
 * be missing.
 */
#include "engine/tween/Tweener.h"

namespace engine {

Tweener::Tweener(Driver driver, float duration) : driver_(std::move(driver)) {
    duration_ = duration > 0 ? duration : 0;
}

void Tweener::Startup() {
    if (driver_.capture) driver_.capture();
}

void Tweener::Evaluate(int loop, double loopTime) {
    if (!driver_.apply) return;
    float progress = duration_ > 0 ? static_cast<float>(loopTime / duration_) : 1.0f;
    // Mirrored before easing, so on odd loops 0.25 is eased as 0.75 and the curve is retraced.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;
    const int increments = loopType_ == LoopType::Incremental ? loop : 0;
    driver_.apply(EaseFunction(ease_, progress), increments, snapping_);
}

void Tweener::ShowStart() {
    if (driver_.apply) driver_.apply(0, 0, snapping_);
}

}  // namespace engine
