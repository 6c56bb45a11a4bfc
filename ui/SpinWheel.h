#pragma once
// The turning of the eight-slot prize wheels: a fast first turn while the pointer swings, the
// weighted draw, and the long final turn that stops the drawn slot under the pointer while the
// pointer ticks. Slot i sits at i * 45 degrees from the wheel's rest rotation.
#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

class SpinWheel {
public:
    static constexpr int MaxItem = 8;
    static constexpr const char* kLoopClip = "GT_Lobby_wheel_loop";
    static constexpr const char* kEndClip = "GT_Lobby_wheel_end";

    // The first slot whose running sum of weights exceeds r; a draw past every slot takes the
    // last one, so no draw leaves the eight slots.
    static int PickSlot(const std::vector<int>& weights, int r);
    // Draws r from 0 to the total weight - 1 and picks its slot. Weights that do not add up to
    // expectedTotal are used as they are, with a warning.
    static int Draw(const std::vector<int>& weights, int expectedTotal);

    // The running tweens and the wheel sound of one wheel.
    struct Motion {
        engine::TweenPtr body, pointer;
        engine::SoundHandle loopSound{};
    };

    // Kills the running tweens and stops the wheel sound.
    static void Stop(Motion& motion);
    // Eight quick turns in 1 s while the pointer swings to -36 degrees and back 64 times; onEnd
    // when the wheel has turned.
    static void TurnFast(engine::Transform* body, engine::Transform* pointer, Motion& motion,
                         std::function<void()> onEnd);
    // numOfRotation turns plus slot * 45 degrees over duration (OutCirc) while the pointer ticks
    // once per passing slot; onEnd when the wheel stops.
    static void TurnToSlot(engine::Transform* body, engine::Transform* pointer, int slot, int numOfRotation,
                           float duration, Motion& motion, std::function<void()> onEnd);
};
