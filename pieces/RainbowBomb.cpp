/*
 * Gives the rainbow bomb its kind and idle type, and adds its own creation effect and idle
 * particles to what Chip provides.
 */
#include "pieces/RainbowBomb.h"

#include "board/SpawnStringBlock.h"
#include "play/GameMain.h"

void RainbowBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::RainbowBomb;
    aniType = IdleAnimationType::Rainbow;
}

void RainbowBomb::ShowCreateEffect() {
    Chip::ShowCreateEffect();
    CarryMakeEffect(SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowBombMake),
                    GameMain::BlockDropDelayTime, 0.7f);
}

// The type argument is ignored; child particles need a prop that is not looping.
void RainbowBomb::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayIdleTriggers(prop);
    if (prop && !prop->isLoop) PlayChildParticleSystems();
}
