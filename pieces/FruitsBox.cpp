/*
 * A fixed box that leaves the board through RemoveBlock, which frees the slot first and hands the
 * object to its pool or destroys it last.
 */
#include "pieces/FruitsBox.h"

#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"

void FruitsBox::Initialize() {
    StopSlotGravity();
    SlotGravity::Reshading();
}

void FruitsBox::RemoveBlock() {
    if (ContentAssistant* catalogue = ContentAssistant::main.get())
        if (catalogue->Contains("BlockCrush")) catalogue->GetItem("BlockCrush", transform()->position());
    if (Slot* s = slot.get()) {
        s->SetGravity(true);
        // No slot keeps a pooled object.
        s->SetBlock(nullptr);
    }
    SlotGravity::Reshading();
    // A box that did not come from the pool cannot be despawned, so it is destroyed instead.
    engine::SpawnPool* pool = GamePools::PoolGameBlocks();
    if (pool && pool->IsSpawned(transform()))
        pool->Despawn(transform());
    else
        engine::Object::Destroy(gameObject());
}
