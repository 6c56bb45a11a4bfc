/*
 * Keeps the number chain going: a destroyed piece calls the next number before it leaves the
 * board, so destroying 3 wakes the blocks numbered 4. Its colour is also stored as its id.
 */
#include "pieces/NumberChocolateChip.h"

#include "board/MatchRunGrid.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void NumberChocolateChip::Awake() {
    Chip::Awake();
    chipType = ChipType::NumberChocolate;
    QbUtils::EnableAllSpriteRenderer(gameObject());
}

void NumberChocolateChip::Initialize(int newId, int order) {
    // An order outside 1-9 or a colour outside 0-5 would index past the sprite table.
    if (newId < 0 || newId > 5 || order < 1 || order > 9) {
        // Rejected values leave the earlier colour, number and sprite as they were.
        engine::Debug::LogWarning("number chocolate out of range");
        return;
    }
    id = newId;
    MatchRunGrid::PiecesChanged();
    colorID = newId;
    inOrder = order;
    // Colour 2 with number 3 shows sprite 2 * 9 + 3 - 1 = 20.
    if (engine::SpriteRenderer* r = spriteRenderer.get())
        r->SetSprite(activeBlockSprites[static_cast<std::size_t>(newId * 9 + order - 1)]);
}

engine::Routine NumberChocolateChip::DestroyChipFunction() {
    SetCanMove(false);
    SetIsMatching(true);
    co_await engine::Seconds{0.1f};
    if (GameMain* game = GameMain::main.get()) {
        // A piece numbered 9 calls 10, which matches no block, and the chain ends.
        game->ActiveNumberChocolate(inOrder + 1);
        game->DecreaseCollect(CollectBlockType::NumberChocolate, true);
    }
    SetCanMove(true);
    ParentRemove();
    SetIsMatching(false);
    DespawnToBlocks();
}
