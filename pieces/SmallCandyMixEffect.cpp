/*
 * Drives a candy along a straight line of cells, crushing as it goes. CreateMix waits out the make
 * effect and calls Rolling, which detaches the effect from its holder, crushes the start cell,
 * spawns the roller and starts RollingRoutine. That loop moves one cell per step and ends in Stop,
 * or hands over to MergeRoutine, which calls Stop a frame later. Stop runs RemoveEffect and then
 * EndRolling, both virtual so that subclasses can delay the end. The game's rolling count goes up
 * in Rolling and down in Stop, so the two calls must pair up.
 */
#include "pieces/SmallCandyMixEffect.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BlockInterface.h"
#include "pieces/CandyChip.h"
#include "pieces/LargeCandyMixEffect.h"
#include "pieces/Pocket.h"
#include "play/GameMain.h"

namespace {
// A roll against a cell's drop direction would let the cell's piece fall back into the candy's
// path, so such a cell stays paused until the roll ends.
bool AgainstDrop(Side side, DropDirection drop) {
    // Top means y + 1 in this class, so a roll to Top through a cell that drops Down runs against
    // the fall.
    return (side == Side::Top && drop == DropDirection::Down) || (side == Side::Left && drop == DropDirection::Right) ||
           (side == Side::Right && drop == DropDirection::Left) || (side == Side::Bottom && drop == DropDirection::Up);
}
}  // namespace

void SmallCandyMixEffect::OnSpawned(engine::SpawnPool* pool) {
    BombMixEffect::OnSpawned(pool);
    isAfterEffect = false;
    IsPaintedJelly = false;
    lastPositionSlot.reset();
    listTrampledSlotGravity.clear();
    startSlot.reset();
}

void SmallCandyMixEffect::OnDespawned(engine::SpawnPool* pool) {
    BombMixEffect::OnDespawned(pool);
    StopLoop(rollingSound);
    // After a roll that ended normally RemoveEffect has already reset both references, so neither
    // object is given back twice.
    GiveBackTo(GamePools::PoolGameBlocks(), objRollingCandy.get());
    GiveBackTo(GamePools::PoolGameEffect(), objMixAddEffect.get());
    objRollingCandy.reset();
    objMixAddEffect.reset();
}

void SmallCandyMixEffect::CreateMix(Side sideDirection) {
    StartRoutine(CreateMixRoutine(sideDirection, nullptr, 0));
}

engine::Routine SmallCandyMixEffect::CreateMixRoutine(Side sideDirection, engine::GameObject* makeEffect,
                                                      float makeTime) {
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = true;
    if (makeEffect) {
        engine::Vector3 at = transform()->position();
        at.z -= 1;
        makeEffect->transform()->SetPosition(at);
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(makeEffect->transform(), makeTime);
    }
    co_await engine::Seconds{makeTime};
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = false;
    Rolling(sideDirection);
}

void SmallCandyMixEffect::Trample(Slot* cell, bool unlimited) {
    if (!cell) return;
    if (unlimited) {
        // A time of 0 pauses without limit, so the cell is recorded for EndRolling to resume; the
        // timed pause needs no record.
        cell->PauseGravity(0);
        listTrampledSlotGravity.emplace_back(cell);
    } else {
        cell->PauseGravity(slotDropLockTime);
    }
}

void SmallCandyMixEffect::Rolling(Side sideDirection) {
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    if (Slot* cell = HolderCell()) {
        startSlot = cell;
        startSlotX = cell->x;
        startSlotY = cell->y;
        // Only a roll to Top holds the start cell without limit; other directions give it the 0.2
        // s pause, whichever way the cell drops.
        Trample(cell, sideDirection == Side::Top);
        IsPaintedJelly = cell->IsPaintedJelly;
    }
    // The effect leaves its holder before the start cell is crushed, so the crush never sets off
    // the effect itself.
    ParentRemove();
    // In a RescueVS level outside the player's turn the start cell gets RockCandyFill instead of a
    // crush; a start cell holding a block gets neither.
    if (Slot* cell = startSlot.get(); cell && !cell->GetBlock() && board) {
        const MapData* level = MapData::main.get();
        if (level && level->target == GoalTarget::RescueVS && game && game->CurrentTurn() != GameMain::VSTurn::Player)
            cell->RockCandyFill();
        else
            board->SlotCrush(cell->x, cell->y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, Side::Null,
                             IsPaintedJelly, -1);
    }

    objRollingCandy = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyRolling);
    if (engine::GameObject* roller = objRollingCandy.get()) roller->transform()->SetPosition(transform()->position());
    AfterRollingObjectCreate();
    SoundSFX::PlayCap(SFXIndex::CandyBombStart);
    rollingSound = SoundSFX::Play(SFXIndex::CandyBombRollingLoop, true);
    if (game) ++game->rolling;
    StartRoutine(RollingRoutine(sideDirection));
}

engine::Routine SmallCandyMixEffect::RollingRoutine(Side side) {
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    Slot* current = startSlot.get();
    int dx = 0, dy = 0;
    float angle = 0;
    switch (side) {
        case Side::Top:
            dy = 1;
            angle = 0;
            break;
        case Side::Bottom:
            dy = -1;
            angle = 180;
            break;
        case Side::Right:
            dx = 1;
            angle = -90;
            break;
        case Side::Left:
            dx = -1;
            angle = 90;
            break;
        default:
            break;
    }
    // A roll with no start cell or no straight side stops where it is.
    if (!current || !model || (dx == 0 && dy == 0)) {
        Stop(current, false);
        co_return;
    }
    if (engine::GameObject* roller = objRollingCandy.get()) {
        engine::Transform* t = roller->transform();
        // Only the first child is turned when there is one, which leaves the roller itself
        // unrotated; a roller without children turns as a whole.
        if (t->childCount() > 0) t = t->GetChild(0);
        t->SetLocalRotationZ(angle);
    }
    // A far target is clamped to the board. With width 9 and MaxWidth 9, a roll to Left from x = 3
    // gives 3 - 9 = -6, clamped to 0, while y keeps its value. A start cell already on the edge is
    // its own target, so the loop is skipped and the roll stops at once.
    const int targetX = std::clamp(startSlotX + dx * MapData::MaxWidth, 0, model->width - 1);
    const int targetY = std::clamp(startSlotY + dy * MapData::MaxWidth, 0, model->height - 1);
    int x = startSlotX, y = startSlotY;

    while (x != targetX || y != targetY) {
        Slot* cell = board->GetSlot(x + dx, y + dy);
        // Tested before x, y and current advance, so Stop receives the last cell the candy really
        // entered.
        if (!cell || !cell->canBeCrush) break;
        x += dx;
        y += dy;
        BlockInterface* block = cell->GetBlock();
        // A candy under a block does not merge and is handled like any other cell. On a merge this
        // routine leaves without calling Stop, because MergeRoutine does that on the next frame.
        if (auto* candy = dynamic_cast<CandyChip*>(cell->GetChip()); candy && !block) {
            startSlot = cell;
            candy->CrushCandyChip();
            StartRoutine(MergeRoutine(side, cell));
            if (engine::Camera* camera = engine::Camera::main())
                engine::TransformTweens::DOShakePosition(camera->transform(), RollingMoveDelay, 3, 10, 90, false, true);
            co_return;
        }
        // The pocket's cell counts as the last one but is not crushed, and no removal sound plays.
        if (auto* pocket = dynamic_cast<Pocket*>(block)) {
            pocket->GoalIn(side);
            Stop(cell, false);
            co_return;
        }
        engine::Vector3 at = cell->transform()->position();
        at.z -= 1;
        if (engine::GameObject* roller = objRollingCandy.get())
            engine::TransformTweens::DOMove(roller->transform(), at, RollingMoveDelay)->SetEase(engine::Ease::Linear);
        // The wait equals the length of the move, so the cell is crushed as the roller arrives.
        co_await engine::Seconds{RollingMoveDelay};
        // Once set, the flag lasts for the rest of the roll, so this cell and the later ones are
        // crushed with it.
        if (cell->IsPaintedJelly) IsPaintedJelly = true;
        board->SlotCrush(cell->x, cell->y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, Side::Null,
                         IsPaintedJelly, -1);
        Trample(cell, AgainstDrop(side, cell->DropDir()));
        current = cell;
    }
    Stop(current, true);
}

void SmallCandyMixEffect::Stop(Slot* last, bool playRemoveSound) {
    // Set first, because the after-effects read it in the release that RemoveEffect starts.
    lastPositionSlot = last;
    if (GameMain* game = GameMain::main.get()) {
        --game->rolling;
        game->EventCounter();
    }
    if (playRemoveSound) SoundSFX::Play(SFXIndex::CandyBombRemove);
    RemoveEffect();
    EndRolling();
}

engine::Routine SmallCandyMixEffect::MergeRoutine(Side side, engine::Ref<Slot> meeting) {
    co_await engine::NextFrame{};
    Slot* cell = meeting.get();
    // Stop can already send this effect back to its pool, so the steps below work from locals and
    // not from members.
    Stop(cell, false);
    SlotForChip* holder = cell ? cell->slotForChip.get() : nullptr;
    engine::GameObject* go =
        holder ? SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyMixEffect) : nullptr;
    auto* large = go ? go->GetComponent<LargeCandyMixEffect>() : nullptr;
    if (!large) co_return;
    // Whatever stands in the meeting cell now (a bring-down object, or a piece that fell in
    // during the frame) is held back while the large candy takes the holder, then put back.
    engine::Ref<Chip> held = holder->GetChip();
    holder->SetChip(large);
    large->transform()->SetLocalPosition(engine::Vector3::zero());
    large->Rolling(side, cell, cell);
    // A piece destroyed or deactivated in the meantime stays out of the holder.
    if (Chip* piece = held.get(); piece && piece->gameObject()->activeSelf()) holder->SetChip(piece);
}

void SmallCandyMixEffect::RemoveEffect() {
    engine::GameObject* crush = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CandyCrush);
    if (crush) {
        crush->transform()->SetPosition(RollerPosition());
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(crush->transform(), 0.6f);
    }
    // The move is killed before the roller goes back to the pool; otherwise it could go on
    // shifting an object that is already in use again.
    if (engine::GameObject* roller = objRollingCandy.get()) engine::Tweens::Kill(roller->transform());
    GiveBackTo(GamePools::PoolGameBlocks(), objRollingCandy.get());
    GiveBackTo(GamePools::PoolGameEffect(), objMixAddEffect.get());
    objRollingCandy.reset();
    objMixAddEffect.reset();
}

engine::Vector3 SmallCandyMixEffect::RollerPosition() const {
    const engine::GameObject* roller = objRollingCandy.get();
    return roller && roller->activeSelf() ? roller->transform()->position() : transform()->position();
}

void SmallCandyMixEffect::EndRolling() {
    for (const engine::Ref<Slot>& ref : listTrampledSlotGravity)
        if (Slot* cell = ref.get()) cell->ResumeGravity();
    listTrampledSlotGravity.clear();
    StopLoop(rollingSound);
    SlotGravity::Reshading();
    DespawnToBlocks();
}
