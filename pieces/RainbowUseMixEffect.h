#pragma once
// What the rainbow combinations with a colour and with a special piece share while they work: the
// rainbow-use object turning on their cell and the rainbow's looping sound.
#include <vector>

#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "pieces/BombMixEffect.h"

namespace engine {
class GameObject;
}

class RainbowUseMixEffect : public BombMixEffect {
public:
    engine::SoundHandle loopSound;

    // A board reset may take the effect back mid-work: its loop and its object go with it.
    void OnDespawned(engine::SpawnPool* pool) override;

protected:
    // The holders of the pieces of that colour, in the pieces' order; none for colour -1.
    static std::vector<engine::Ref<SlotForChip>> HoldersOfColour(const std::vector<Chip*>& pieces, int colour);
    // The rainbow-use object (a "Blocks" object) at the effect, at the resting scale.
    void ShowRainbowUse();
    void HideRainbowUse();
    // The loop and the start sound.
    void StartRainbowSound();
    // The loop stopped and the end sound.
    void EndRainbowSound();

private:
    engine::Ref<engine::GameObject> rainbowUse_;
};
