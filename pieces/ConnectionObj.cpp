/*
 * Keeps its cell from falling until Rescue sends the piece to its goal and frees the cell by hand,
 * as the piece itself is the flying object.
 */
#include "pieces/ConnectionObj.h"

#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "play/GameMain.h"

void ConnectionObj::Initialize() {
    StopSlotGravity();
    if (Slot* s = slot.get()) s->RockCandyRemove();
}

bool ConnectionObj::Rescue() {
    if (destroying) return false;
    destroying = true;
    gameObject()->SetLayer(engine::LayerMask::NameToLayer("GameEffect"));
    // The goal flight takes the piece itself and disposes of it.
    if (GameMain* game = GameMain::main.get())
        game->ThrowCollectItem(gameObject(), CollectBlockType::GumtrailConnect, 0.1f, nullptr);
    Crush();
    if (Slot* s = slot.get()) {
        s->SetGravity(true);
        s->SetBlock(nullptr);
    }
    // Called last, so that it works on the cell already falling and without its block.
    SlotGravity::Reshading();
    return true;
}
