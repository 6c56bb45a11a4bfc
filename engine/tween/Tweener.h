#pragma once
// A tween that drives one value. What the value is lives in its driver: `capture` takes the
// start value when the tween starts, `apply` shows the value for an eased progress (0 at the
// start, 1 at the end of a loop; Back and Elastic eases overshoot), the number of loops an
// Incremental tween has added, and whether to round to whole numbers.
//
// Made by Tweens::To, the shortcuts, or Tweens::Create for a driver of one's own.
#include <functional>

#include "engine/tween/Tween.h"

namespace engine {

class Tweener final : public TweenOf<Tweener> {
public:
    struct Driver {
        std::function<void()> capture;
        std::function<void(float easedProgress, int incrementalLoops, bool snapping)> apply;
    };

    Tweener(Driver driver, float duration);

protected:
    void Startup() override;
    void Evaluate(int loop, double loopTime) override;
    void ShowStart() override;

private:
    Driver driver_;
};

using TweenerPtr = std::shared_ptr<Tweener>;

}  // namespace engine
