/*
 * Holds a cell until its number is called, then puts a numbered piece of its colour there and
 * removes itself. The set-up with colour and number must come before Start, which picks the sprite
 * by number.
 */
#include "pieces/NumberChocolateBlock.h"

#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/render/SpriteRenderer.h"
#include "pieces/NumberChocolateChip.h"

void NumberChocolateBlock::Initialize() {
    StopSlotGravity();
}

void NumberChocolateBlock::Initialize(int id, int order) {
    Initialize();
    colorID = id;
    inOrder = order;
    // Relies on the block kinds being consecutive: colour 2 gives the value two above
    // NumberChocolate_1.
    blockType = static_cast<IBlockType>(static_cast<int>(IBlockType::NumberChocolate_1) + id);
}

void NumberChocolateBlock::Start() {
    BlockInterface::Start();
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (r && inOrder >= 1 && inOrder <= 9) r->SetSprite(deactiveBlockSprites[static_cast<std::size_t>(inOrder - 1)]);
}

void NumberChocolateBlock::ActiveNumberChocolate(int n) {
    Slot* s = slot.get();
    if (inOrder != n || !s) return;
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::NumberChocolate);
    auto* piece = go ? go->GetComponent<NumberChocolateChip>() : nullptr;
    if (!piece) {
        // Removed without its piece, the block would break the chain of numbers: it stays.
        engine::Debug::LogError(engine::Format("no number chocolate piece for the cell {0}x{1}", s->x, s->y));
        return;
    }
    go->transform()->SetPosition(transform()->position());
    go->SetName(engine::Format("NumberChocolate_{0}x{1}", s->x, s->y));
    piece->Initialize(colorID, n);
    // The piece is handed to the cell before the block leaves it; a block already being removed is
    // not removed a second time.
    s->SetChip(piece);
    if (destroying) return;
    destroying = true;
    RemoveFromBoard();
}
