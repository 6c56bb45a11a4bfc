/*
 * Blasts along a row or column when the piece is destroyed, outward from its own cell on both
 * sides at once. Subclasses choose the axis and supply the effects; the shared routine takes the
 * piece off the board, crushes up to one cell per arm at each step, then hits its own cell and
 * despawns. Position and paint state are read first, since the piece leaves its cell before the
 * blast.
 */
#include "pieces/LineBomb.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void LineBomb::ShowCreateEffect() {
    Chip::ShowCreateEffect();
    engine::GameObject* effect = MakeEffect();
    QbUtils::EnableAllSpriteRenderer(effect);
    CarryMakeEffect(effect, GameMain::BlockDropDelayTime, GameMain::BlockDropDelayTime + 0.3f);
}

void LineBomb::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    PlayChildParticleSystems();
}

engine::Routine LineBomb::DestroyChipFunction() {
    SetCanMove(false);
    SetIsMatching(true);
    const Slot* cell = HolderCell();
    const int x = cell ? cell->x : 0, y = cell ? cell->y : 0;
    const bool painted = cell && cell->IsPaintedJelly;
    SoundSFX::PlayCap(SFXIndex::BoosterRocket);
    QbUtils::DisableAllSpriteRenderer(gameObject());
    if (id != -1) {
        ShowCrushEffect(CrushEffect(), 1.2f);
        co_await engine::Seconds{0.2f};
    }
    ParentRemove();
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    const bool horizontal = Horizontal();
    const int n = model ? (horizontal ? model->width : model->height) : 0;
    // Each arm carries its own paint: from the first painted cell it meets, its crushes count as
    // painted. A painted start marks both arms.
    bool firstFlag = painted, secondFlag = painted;
    // The row runs left first then right; the column up first then down.
    const int firstSign = horizontal ? -1 : 1;
    const Side firstSide = horizontal ? Side::Left : Side::Top;
    const Side secondSide = horizontal ? Side::Right : Side::Bottom;
    const int own = horizontal ? x : y;
    // The loop runs n - 1 steps wherever the bomb stands, and the bounds checks drop an arm that
    // has run out: in a row of 9 from x = 2, the left arm hits 1 and 0, the right one 3 to 8.
    for (int i = 1; i < n; ++i) {
        const int first = own + firstSign * i, second = own - firstSign * i;
        auto at = [&](int k) { return horizontal ? std::pair{k, y} : std::pair{x, k}; };
        // Fetched again at each step, as the board may have gone during the wait.
        if ((board = BoardManager::main.get())) {
            const auto [fx, fy] = at(first);
            const auto [sx, sy] = at(second);
            if (const Slot* s = board->GetSlot(fx, fy); s && s->IsPaintedJelly) firstFlag = true;
            if (const Slot* s = board->GetSlot(sx, sy); s && s->IsPaintedJelly) secondFlag = true;
            if (first >= 0 && first < n)
                board->SlotCrush(fx, fy, false, ScoreType::ChipCrushByItemBlock, true, 0, id, firstSide, firstFlag, -1);
            if (second >= 0 && second < n)
                board->SlotCrush(sx, sy, false, ScoreType::ChipCrushByItemBlock, true, 0, id, secondSide, secondFlag,
                                 -1);
        }
        co_await engine::Seconds{0.04f};
    }
    SetIsMatching(false);
    CrushOwnCellForObstacles(x, y, ScoreType::CrushItem4x1);
    DespawnToBlocks();
}
