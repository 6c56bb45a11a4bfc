#pragma once
// Performs the player's swap of two neighbouring pieces (refusals, the turn start, the 0.2 s arc,
// then the combination, the kept swap or the swap back), exchanges two pieces at once for the
// reshuffle, shakes a piece that cannot be swapped, and runs the teleport of a piece.
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/Side.h"

class Chip;
class Slot;

class AnimationAssistant : public engine::Component {
public:
    static inline engine::Ref<AnimationAssistant> main;

    float swapDuration = 0.2f;
    // Keep a swap even when it makes no line (a scene setting).
    bool forceSwap = false;

    bool Swaping() const { return swaping_; }

    // Publishes the assistant.
    void Awake() override;
    // Builds the combination table.
    void Start() override;
    void OnDestroy() override;

    void SwapTwoItem(Chip* a, Chip* b, Side swapDirection);
    void SwapTwoItemNow(Chip* a, Chip* b);
    void ShakeChip(Chip* chip);
    void TeleportChip(Chip* chip, Slot* target);
    void Explode(engine::Vector3 center, float radius, float force);

    // The colours a combination of a (the dragged piece) and b is given: (targetId, subId).
    static std::pair<int, int> MixColors(const Chip& a, const Chip& b);

private:
    engine::Routine SwapRoutine(engine::Ref<Chip> a, engine::Ref<Chip> b, Side swapDirection);
    engine::Routine TeleportRoutine(engine::Ref<Chip> chip, engine::Ref<Slot> target);

    bool swaping_ = false;
};
