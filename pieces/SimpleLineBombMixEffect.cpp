/*
 * Clears three neighbouring rows or columns, spreading outward from the mix. StartMixEffect starts
 * MixRoutine, which waits for a holder cell, shows the effect and calls CrushStep for each line at
 * growing distance; subclasses supply the direction through Horizontal and the picture through
 * CrushEffect.
 */
#include "pieces/SimpleLineBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "play/GameMain.h"

void SimpleLineBombMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

engine::Routine SimpleLineBombMixEffect::MixRoutine() {
    co_await WaitForHolder();
    const Slot* cell = HolderCell();
    // Read once before the waits, so the whole blast uses the paint the cell had at the start.
    const bool painted = cell && cell->IsPaintedJelly;
    SetIsMatching(true);
    if (GameMain* game = GameMain::main.get()) game->EventCounter();
    const int sx = cell ? cell->x : 0, sy = cell ? cell->y : 0;
    if (id != -1) ShowCrushEffect(CrushEffect(), 1.6f);
    SoundSFX::Play(SFXIndex::HVBombSimpleBombMix);
    co_await engine::Seconds{0.3f};

    const bool horizontal = Horizontal();
    const BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    // The full board size reaches the far edge from any cell: on a width of 9, distances 0 to 8
    // suffice even from the first column. Without board data nothing is swept, but the clean-up
    // below still runs.
    const int steps = model ? (horizontal ? model->width : model->height) : 0;
    // Rows run left first then right; columns up first then down.
    const int dx = horizontal ? -1 : 0, dy = horizontal ? 0 : 1;
    const Side first = horizontal ? Side::Left : Side::Top;
    const Side second = horizontal ? Side::Right : Side::Bottom;
    for (int i = 0; i < steps; ++i) {
        // The effect's own line between its two neighbours; the effect's cell itself is left out.
        for (int line = -1; line <= 1; ++line)
            if (i > 0 || line != 0)
                CrushStep(horizontal ? sx : sx + line, horizontal ? sy + line : sy, dx, dy, i, first, second, painted);
        co_await engine::Seconds{0.05f};
    }

    SetIsMatching(false);
    CrushOwnCellForObstacles(sx, sy, ScoreType::MixItem4x1to3x3);
    Finish();
}
