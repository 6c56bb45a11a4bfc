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
    const int steps = model ? (horizontal ? model->width : model->height) : 0;
    const int across = model ? (horizontal ? model->height : model->width) : 0;
    // Rows run left first then right; columns up first then down.
    const Side first = horizontal ? Side::Left : Side::Top;
    const Side second = horizontal ? Side::Right : Side::Bottom;
    const int own = horizontal ? sx : sy, band = horizontal ? sy : sx;
    const int sign = horizontal ? -1 : 1;
    for (int i = 0; i < steps; ++i) {
        for (int line = band - 1; line <= band + 1; ++line) {
            if (line < 0 || line >= across) continue;
            auto at = [&](int k) { return horizontal ? std::pair{k, line} : std::pair{line, k}; };
            if (i > 0 || line != band) {
                const auto [fx, fy] = at(own + sign * i);
                CrushCell(fx, fy, first, painted);
            }
            if (i > 0) {
                const auto [bx, by] = at(own - sign * i);
                CrushCell(bx, by, second, painted);
            }
        }
        co_await engine::Seconds{0.05f};
    }

    SetIsMatching(false);
    CrushOwnCellForObstacles(sx, sy, ScoreType::MixItem4x1to3x3);
    Finish();
}
