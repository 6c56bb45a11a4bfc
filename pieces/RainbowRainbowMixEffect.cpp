/*
 * Crushes the board in rings that grow from one cell. StartMixEffect and BoosterKingCandyEffect
 * are two ways in that differ in their opening show, and both go through Begin, CrushRings and
 * End. Begin has to come first: it sets the centre and the jelly flag that the rings read, and
 * takes the matching hold and drop lock that End gives back.
 */
#include "pieces/RainbowRainbowMixEffect.h"

#include <array>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BlockInterface.h"
#include "pieces/CandyFactory.h"
#include "pieces/SpriteDrink.h"
#include "play/GameMain.h"

namespace {
// Both ends count. The test rests on the order of the enumerators, so a kind inserted between
// first and last is taken in as well.
bool Between(IBlockType kind, IBlockType first, IBlockType last) {
    return kind >= first && kind <= last;
}
}  // namespace

void RainbowRainbowMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

engine::Routine RainbowRainbowMixEffect::Begin() {
    // The cell is read through the holder, so the wait has to come before it.
    co_await WaitForHolder();
    const Slot* cell = HolderCell();
    painted_ = cell && cell->IsPaintedJelly;
    SetIsMatching(true);
    if (GameMain* game = GameMain::main.get()) {
        game->EventCounter();
        game->isLockDrop = true;
    }
    // Without a cell the rings start from the corner 0, 0.
    sx = cell ? cell->x : 0;
    sy = cell ? cell->y : 0;
}

engine::Routine RainbowRainbowMixEffect::MixRoutine() {
    // Spawned before Begin, so the build-up shows while the holder is still awaited. Its return to
    // the pool is timed here and does not depend on the rest of the routine.
    if (engine::GameObject* make = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowRainbowMixMake)) {
        make->transform()->SetPosition(transform()->position() + engine::Vector3(-1, 21, 0));
        make->transform()->SetLocalScale(baseScale);
        if (engine::SpawnPool* pool = GamePools::PoolGameBlocks()) pool->Despawn(make->transform(), 3.45f);
    }
    co_await Begin();
    SoundSFX::Play(SFXIndex::RainbowRainbowBombMix);
    co_await engine::Seconds{2.5f};
    if (engine::GameObject* remove =
            SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::RainbowRainbowMixRemove)) {
        ShowCrushEffect(remove, 1.9f);
        remove->transform()->SetLocalScale(baseScale);
    }
    co_await engine::Seconds{0.12f};
    co_await CrushRings(false);
    End();
}

engine::Routine RainbowRainbowMixEffect::BoosterKingCandyEffect() {
    co_await Begin();
    // The shake is not awaited; it runs on while the rings spread.
    if (engine::Camera* camera = engine::Camera::main())
        engine::TransformTweens::DOShakePosition(camera->transform(), 1.3f, 20, 10, 90, false, true);
    co_await engine::Seconds{0.12f};
    co_await CrushRings(true);
    End();
}

engine::Routine RainbowRainbowMixEffect::CrushRings(bool booster) {
    // One flag per cell of the largest board, which keeps a cell from being crushed again by a
    // later, wider ring.
    std::array<bool, MapData::MaxWidth * MapData::MaxHeight> crushed{};
    for (int r = 1; r <= kRingCount; ++r) {
        // Fetched again for each ring, as the board may have gone during the wait; the loop then
        // stops and the caller still reaches End.
        BoardManager* board = BoardManager::main.get();
        const MapBoardData* model = board ? board->boardData : nullptr;
        if (!model) break;
        int count = 0;
        for (int x = sx - r; x <= sx + r; ++x)
            for (int y = sy - r; y <= sy + r; ++y) {
                // Must come before the flag lookup, since a cell off the board would index outside
                // the array.
                if (x < 0 || y < 0 || x >= model->width || y >= model->height) continue;
                const int dx = x - sx, dy = y - sy;
                bool& seen = crushed[static_cast<std::size_t>(x * MapData::MaxHeight + y)];
                // Compares squared distances. Ring 1 takes the centre and its 4 direct neighbours,
                // ring 2 adds 8 cells, and a cell 3 across and 4 up waits for ring 5.
                if (seen || dx * dx + dy * dy > r * r) continue;
                seen = true;
                Slot* slot = board->GetSlot(x, y);
                if (!slot) continue;
                ++count;
                board->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, Side::Null, painted_, -1);
                if (booster) {
                    // The booster makes factories spew, while the mix forces drinks instead.
                    // Either way the block is looked up after SlotCrush, so it is what that crush
                    // left in the cell.
                    ProcessWorkingBlock(slot);
                } else if (BlockInterface* block = slot->GetBlock();
                           block &&
                           Between(block->blockType, IBlockType::SpriteDrink_1_HP1, IBlockType::SpriteDrink_6_HP3)) {
                    if (auto* drink = dynamic_cast<SpriteDrink*>(block)) drink->CrushByForce();
                }
            }
        // A ring that met no slot takes no time, so rings wholly outside the board pass at once.
        if (count > 0) co_await engine::Seconds{0.1f};
    }
}

void RainbowRainbowMixEffect::ProcessWorkingBlock(Slot* targetSlot) {
    BlockInterface* block = targetSlot ? targetSlot->GetBlock() : nullptr;
    // Accepts a null slot or an empty cell and does nothing for them.
    if (!block || !Between(block->blockType, IBlockType::CandyFactory_1, IBlockType::CandyFactory_6)) return;
    if (auto* factory = dynamic_cast<CandyFactory*>(block))
        factory->SpewCandyByBooster(Booster::BoosterType::CandyPack);
}

// Counterpart of Begin: the hold and the lock are released before the effect finishes.
void RainbowRainbowMixEffect::End() {
    SetIsMatching(false);
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = false;
    Finish();
}
