/*
 * Loses one level per accepted hit and leaves the board when none is left; with level 3 the hits
 * give 2, 1 and then 0, which counts the goal.
 */
#include "pieces/Crunky.h"

#include "engine/animation/Animator.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"

void Crunky::Initialize() {
    StopSlotGravity();
    eventCountBorn = CurrentEventCount();
    changeAnimator = GetComponent<engine::Animator>();
}

void Crunky::BlockCrush(int, int) {
    if (!TakeEvent(eventCountBorn)) return;
    --level;
    SoundSFX::PlayCap(SFXIndex::CrackerRemove);
    if (engine::Animator* a = changeAnimator.get()) a->SetTrigger("SetLevelDown");
    if (level > 0 || destroying) return;
    // Later hits still lower the level, so this flag is what keeps the goal from being counted
    // twice.
    destroying = true;
    if (GameMain* game = GameMain::main.get()) game->DecreaseCollect(CollectBlockType::Crunky, true);
    RemoveFromBoard();
}
