/*
 * Runs a board block that gathers hits and then throws jam at pieces of other colours. BlockCrush
 * counts needCreateCandyCount down and starts SpreadJam at zero, while SpewCandyByBooster starts
 * it directly. SpreadJam waits until GameMain allows the spew, picks the targets and starts a
 * ThrowJamDrop for each, which replaces the piece in the cell once the drop lands. Because these
 * routines span many frames, they look up GameMain, the board and the cell again after waiting.
 */
#include "pieces/CandyFactory.h"

#include "board/BoardManager.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "pieces/Chip.h"
#include "pieces/ObstacleEffect.h"
#include "play/GameMain.h"

void CandyFactory::Initialize() {
    StopSlotGravity();
    needCreateCandyCount = CreateCount;
    eventCountBorn = CurrentEventCount();
}

void CandyFactory::SetTrigger(const char* name) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(name);
}

// With CreateCount 3, the hits take the count to 2, 1 and 0, and the third starts the spew. Later
// hits make it negative and are dropped until SpreadJam refills it, so one filling cannot start
// two spews.
void CandyFactory::BlockCrush(int, int) {
    if (!TakeEvent(eventCountBorn)) return;
    const GameMain* game = GameMain::main.get();
    if (game && game->isGameResult) return;
    --needCreateCandyCount;
    if (needCreateCandyCount < 0) return;  // a hit while the bottle spews
    SetTrigger("InputJam");
    SoundSFX::Play(SFXIndex::JamFilling);
    if (needCreateCandyCount == 0) StartRoutine(SpreadJam(false, false));
}

void CandyFactory::SpewCandyByBooster(Booster::BoosterType boosterType) {
    if (boosterType == Booster::BoosterType::Hammer)
        StartRoutine(SpreadJam(true, true));
    else if (boosterType == Booster::BoosterType::CandyPack)
        StartRoutine(SpreadJam(true, false));
}

engine::Routine CandyFactory::SpreadJam(bool isExplode, bool beInterval) {
    int m = 1;
    if (isExplode) {
        // A booster spew sets the count to 0, so the next hit takes it to -1 and BlockCrush
        // ignores it instead of starting a second spew.
        needCreateCandyCount = 0;
        m = 2;
    }
    completeBombCandyFactory = false;
    if (engine::Animator* a = animator.get()) {
        a->ResetTrigger("InputJam");
        a->SetTrigger("ExplodeJam");
    }
    const BoardManager* board = BoardManager::main.get();
    if (!GameMain::main || !board || !board->slotGroup) co_return;
    for (;;) {
        const GameMain* game = GameMain::main.get();
        if (!game) co_return;
        if (game->canBombCandyFactory) break;
        co_await engine::NextFrame{};
    }
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 0.1f);
    co_await QbUtils::WaitFor([] { return GameMain::CanISpewCandyFactory(); }, 0.1f);
    SetTrigger("EndWating");
    if (GameMain* game = GameMain::main.get()) ++game->SpewingCandyFactoryCount;

    std::vector<engine::Ref<Chip>> candidates;
    if ((board = BoardManager::main.get()) && board->boardData)
        for (int x = 0; x < board->boardData->width; ++x)
            for (int y = 0; y < board->boardData->height; ++y) {
                const Slot* cell = board->GetSlot(x, y);
                // Only uncovered simple pieces of another colour qualify; a piece already being
                // destroyed is left out.
                Chip* chip = cell && !cell->GetBlock() && !cell->isSafeObs ? cell->GetChip() : nullptr;
                if (chip && chip->chipType == ChipType::SimpleChip && chip->id != SpewCandyID && !chip->destroing)
                    candidates.emplace_back(chip);
            }
    co_await engine::Seconds{engine::Random::Range(0.01f, 0.1f)};
    QbUtils::Shuffle(candidates);
    engine::RoutineHandle last;
    const int drops = m * SpewCandyCount;
    // With SpewCandyCount 3 this gives 3 drops, or 6 for an explosion; with only 4 candidates, at
    // most 4 are thrown. A candidate that has lost its cell since the scan uses up its turn
    // without a throw.
    for (int i = 0; i < drops && i < static_cast<int>(candidates.size()); ++i) {
        Chip* chip = candidates[static_cast<std::size_t>(i)].get();
        if (Slot* cell = chip ? chip->HolderCell() : nullptr) last = StartRoutine(ThrowJamDrop(cell));
        if (beInterval) co_await engine::Seconds{0.1f};
    }
    if (last) co_await last;
    if (GameMain* game = GameMain::main.get(); game && game->SpewingCandyFactoryCount > 0)
        --game->SpewingCandyFactoryCount;
    // Refilled before the wait below, so hits landing during that wait already count towards the
    // next spew.
    needCreateCandyCount = CreateCount;
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 0.1f);
    // Zero here means those hits have started another SpreadJam, which now governs the flag, so it
    // is left alone.
    if (needCreateCandyCount != 0) completeBombCandyFactory = true;
    if (GameMain* game = GameMain::main.get()) game->SetBestMovesNull();
}

engine::Routine CandyFactory::ThrowJamDrop(engine::Ref<Slot> targetSlot) {
    Slot* cell = targetSlot.get();
    if (!cell || !cell->GetChip()) co_return;
    engine::GameObject* shoot = SpawnStringEffect::GetSpawnEffectObjectJamShoot(SpewCandyID);
    if (shoot) {
        // Drops that have landed went back to their pool and may be serving elsewhere by now.
        engine::SpawnPool* pool = GamePools::PoolGameEffect();
        std::erase_if(listObjDropEffect, [pool](const engine::Ref<engine::GameObject>& ref) {
            return !ref || !pool || !pool->IsSpawned(ref->transform());
        });
        listObjDropEffect.emplace_back(shoot);
    }
    SoundSFX::Play(SFXIndex::JamThrowing);
    const engine::Vector3 to = cell->transform()->position();
    co_await ObstacleEffect::FlyArc(shoot ? shoot->transform() : nullptr, transform()->position(), to);
    ObstacleEffect::ReturnAfter(shoot, 0.5f);
    // The cell is held by reference across the flight and read again, because it may be gone when
    // the drop lands.
    cell = targetSlot.get();
    BoardManager* board = BoardManager::main.get();
    if (!cell || !board) co_return;
    if (engine::GameObject* spread = SpawnStringEffect::GetSpawnEffectObjectJamSpread(SpewCandyID)) {
        spread->transform()->SetPosition(to);
        ObstacleEffect::ReturnAfter(spread, 1.9f);
    }
    SoundSFX::Play(SFXIndex::JamDrop);
    engine::Ref<Chip> old = cell->GetChip();
    if (Chip* made = board->GetNewSimpleChip(cell->x, cell->y, to, SpewCandyID))
        made->transform()->SetPosition(cell->transform()->position());
    // If the old piece is still active outside the cell, its link is cut first, so the
    // ParentRemove in its despawn finds no holder.
    if (Chip* was = old.get(); was && was != cell->GetChip() && was->gameObject()->activeSelf()) {
        was->parentSlot.reset();
        MatchRunGrid::PiecesChanged();
        if (engine::SpawnPool* pool = GamePools::PoolGameBlocks(); pool && pool->IsSpawned(was->transform()))
            pool->Despawn(was->transform());
    }
}

void CandyFactory::OnDestroy() {
    engine::SpawnPool* pool = GamePools::PoolGameEffect();
    for (const engine::Ref<engine::GameObject>& ref : listObjDropEffect)
        if (engine::GameObject* effect = ref.get(); pool && effect && pool->IsSpawned(effect->transform()))
            pool->Despawn(effect->transform());
    listObjDropEffect.clear();
}
