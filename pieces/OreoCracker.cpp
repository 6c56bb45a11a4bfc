/*
 * Checks after each frame's fall whether the cracker stands on an exit, and if so marks it as
 * going and starts its collection.
 */
#include "pieces/OreoCracker.h"

#include "board/AnimationAssistant.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "play/GameMain.h"

void OreoCracker::Awake() {
    Chip::Awake();
    chipType = ChipType::OreoCracker;
    destroyable = false;
}

void OreoCracker::Update() {
    Chip::Update();
    if (!StandsOnExit(false)) return;
    destroing = true;
    MatchRunGrid::PiecesChanged();
    StartRoutine(CollectChip());
}

engine::Routine OreoCracker::CollectChip() {
    GameMain* game = GameMain::main.get();
    const Slot* slot = HolderCell();
    if (!game || !slot) co_return;
    engine::Debug::Log("CollectChip : " + slot->gameObject()->name());
    // The bring-down count drops at once; the collect count follows a frame later, when the piece
    // has left its cell.
    --game->targetBringDownRemainCount;
    ParentRemove();
    co_await engine::NextFrame{};
    if ((game = GameMain::main.get())) game->DecreaseCollect(CollectBlockType::OreoCracker, true);
    DespawnToBlocks();
}
