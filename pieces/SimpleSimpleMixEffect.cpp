/*
 * Runs the blast of two bombs as one routine: it waits for the holder, shows the effect, crushes
 * the square after a pause, holds the matching state for another second, then handles its own cell
 * and finishes.
 */
#include "pieces/SimpleSimpleMixEffect.h"

#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "frame/SoundSFX.h"
#include "pieces/SimpleBomb.h"
#include "play/GameMain.h"

void SimpleSimpleMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

Side SimpleSimpleMixEffect::FindRollingDirection(int x, int y) {
    return SimpleBomb::FindRollingDirection(x, y);
}

engine::Routine SimpleSimpleMixEffect::MixRoutine() {
    co_await WaitForHolder();
    SetIsMatching(true);
    if (GameMain* game = GameMain::main.get()) game->EventCounter();
    // Position and paint are read before the waits, so the crush works from the values at the
    // start; with no cell the square is centred on 0, 0.
    const Slot* cell = HolderCell();
    sx = cell ? cell->x : 0;
    sy = cell ? cell->y : 0;
    const bool painted = cell && cell->IsPaintedJelly;
    ShowCrushEffect(SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BombBombMixCrush), 1.2f);
    SoundSFX::PlayCap(SFXIndex::SimpleSimpleBombMix);
    co_await engine::Seconds{0.45f};

    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            CrushCell(sx + dx, sy + dy, dx == 0 && dy == 0 ? Side::Null : FindRollingDirection(dx, dy), painted);
    co_await engine::Seconds{1.0f};

    SetIsMatching(false);
    CrushOwnCellForObstacles(sx, sy, ScoreType::MixItem3x3to3x3);
    Finish();
}
