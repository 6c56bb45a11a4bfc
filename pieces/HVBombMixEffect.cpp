/*
 * Clears the row and the column through one cell with two sweeps that run side by side. MixRoutine
 * notes the holder's cell, pauses its gravity and starts both lines, then waits until each has
 * raised its completion flag. After that it hits the centre cell, resumes the locked cells and
 * returns the effect to its pool, in that order.
 */
#include "pieces/HVBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "play/GameMain.h"

namespace {
const MapBoardData* Model() {
    const BoardManager* board = BoardManager::main.get();
    return board ? board->boardData : nullptr;
}

bool Inside(int x, int y) {
    const BoardManager* board = BoardManager::main.get();
    // IsInvalidCoordi is used here as true for a cell on the board, contrary to its name.
    return board && board->IsInvalidCoordi(x, y);
}
}  // namespace

void HVBombMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

engine::Routine HVBombMixEffect::MixRoutine() {
    co_await WaitForHolder();
    Slot* cell = HolderCell();
    sx = cell ? cell->x : 0;
    sy = cell ? cell->y : 0;
    // Read once before anything is crushed, so both sweeps carry the same paint state.
    const bool painted = cell && cell->IsPaintedJelly;
    SetIsMatching(true);
    if (GameMain* game = GameMain::main.get()) game->EventCounter();
    if (id != -1)
        ShowCrushEffect(isCandyMix ? SpawnStringEffect::GetSpawnEffectObjectSmallCandyHVMixRemove(id)
                                   : SpawnStringEffect::GetSpawnEffectObjectHVBombMixCrush(),
                        1.5f);
    SoundSFX::Play(SFXIndex::HVBombMix);
    // The cell stays empty until both sweeps are done: nothing falls into it meanwhile.
    lockGravitySlot = cell;
    if (cell) cell->PauseGravity(0);
    if (!isCandyMix) ParentRemove();
    co_await engine::Seconds{0.15f};

    StartRoutine(RemoveHLine(sx, sy, painted));
    StartRoutine(RemoveVLine(sx, sy, painted));
    while (!isCompleteHLine || !isCompleteVLine) co_await engine::NextFrame{};
    co_await engine::Seconds{0.12f};

    SetIsMatching(false);
    CrushOwnCellForObstacles(sx, sy, ScoreType::MixItem4x1to4x1);
    if (!isCandyMix) ParentRemove();
    destroingLock = false;
    ResumeLockedCells();
    DespawnToBlocks();
}

engine::Routine HVBombMixEffect::RemoveHLine(int x, int y, bool doPaintJelly) {
    isCompleteHLine = false;
    const MapBoardData* model = Model();
    // Without board data the width is 0, so the sweep takes no step and the flag is still raised;
    // MixRoutine would wait forever without it.
    co_await Sweep(x, y, -1, 0, Side::Left, Side::Right, model ? model->width : 0, doPaintJelly);
    isCompleteHLine = true;
}

engine::Routine HVBombMixEffect::RemoveVLine(int x, int y, bool doPaintJelly) {
    isCompleteVLine = false;
    const MapBoardData* model = Model();
    co_await Sweep(x, y, 0, 1, Side::Top, Side::Bottom, model ? model->height : 0, doPaintJelly);
    isCompleteVLine = true;
}

engine::Routine HVBombMixEffect::Sweep(int x, int y, int dx, int dy, Side first, Side second, int steps,
                                       bool doPaintJelly) {
    // Starts at 1 because the centre is crushed separately at the end. The far edge is at most
    // steps - 1 cells away: with width 9 and x = 2, steps 1 and 2 hit both sides, 3 to 6 only the
    // right one, and 7 and 8 lie outside and cost no waiting time.
    for (int i = 1; i < steps; ++i) {
        const bool anyInside = Inside(x + dx * i, y + dy * i) || Inside(x - dx * i, y - dy * i);
        CrushStep(x, y, dx, dy, i, first, second, doPaintJelly);
        if (anyInside) co_await engine::Seconds{0.04f};
    }
}
