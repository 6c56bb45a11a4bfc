/*
 * Blasts a diamond of cells round the bomb and carries painted jelly outward. DestroyChipFunction
 * notes the cell and its paint, removes the chip, then passes each offset to SlotCrush, which
 * crushes one cell with a direction from FindRollingDirection. isPaintJelly carries the paint from
 * one call to the next, so the order of the cells matters.
 */
#include "pieces/SimpleBomb.h"

#include <cstdlib>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"

void SimpleBomb::Awake() {
    Chip::Awake();
    chipType = ChipType::SimpleBomb;
    aniType = IdleAnimationType::SimpleBomb;
}

void SimpleBomb::ShowCreateEffect() {
    Chip::ShowCreateEffect();
    CarryMakeEffect(SpawnStringBlock::GetSpawnBlockObjectBombMake(id), 0, 0.5f);
}

void SimpleBomb::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    PlayChildParticleSystems();
}

// The longer axis wins, so (2, 0) gives Right. On a tie the axis is drawn at random: (1, -1) gives
// Right or Bottom. The bomb's own cell (0, 0) gives Null either way.
Side SimpleBomb::FindRollingDirection(int x, int y) {
    const Side horizontal = x > 0 ? Side::Right : x < 0 ? Side::Left : Side::Null;
    const Side vertical = y > 0 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
    if (std::abs(x) == std::abs(y)) return engine::Random::value() > 0.5f ? horizontal : vertical;
    return std::abs(y) < std::abs(x) ? horizontal : vertical;
}

void SimpleBomb::SlotCrush(int x, int y, int offsetX, int offsetY) {
    BoardManager* board = BoardManager::main.get();
    if (!board) return;
    // Set before the crush and left on, so this cell and the later ones of its group are crushed
    // as painted.
    if (const Slot* slot = board->GetSlot(x, y); slot && slot->IsPaintedJelly) isPaintJelly = true;
    if (!board->IsInvalidCoordi(x, y)) return;
    board->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id, FindRollingDirection(offsetX, offsetY),
                     isPaintJelly, -1);
}

engine::Routine SimpleBomb::DestroyChipFunction() {
    SetCanMove(false);
    SetIsMatching(true);
    // Cell and paint are copied now, because the blast runs after the chip has been taken off its
    // cell and despawned.
    const Slot* cell = HolderCell();
    const int x = cell ? cell->x : 0, y = cell ? cell->y : 0;
    isPaintJellyRoot = isPaintJelly = cell && cell->IsPaintedJelly;
    if (!isCandyMix) ParentRemove();
    co_await engine::NextFrame{};

    SoundSFX::PlayCap(SFXIndex::SimpleBombRemove);
    QbUtils::DisableAllSpriteRenderer(gameObject());
    // A bomb with id -1 shows no crush effect, but its blast covers the same cells.
    if (id != -1) {
        ShowCrushEffect(SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(id), 1.0f);
        if (isCandyMix) ShowCrushEffect(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(id), 1.0f);
    }
    if (!isCandyMix) ParentRemove();
    SetIsMatching(false);
    DespawnToBlocks();

    // The 13 cells within two steps, in groups outward from the bomb; jelly spreads outward
    // along a group from its first painted cell.
    static constexpr int kGroups[][2][2] = {{{0, 0}, {0, 0}},   {{1, 0}, {2, 0}},   {{-1, 0}, {-2, 0}},
                                            {{0, 1}, {0, 2}},   {{0, -1}, {0, -2}}, {{1, 1}, {1, 1}},
                                            {{1, -1}, {1, -1}}, {{-1, 1}, {-1, 1}}, {{-1, -1}, {-1, -1}}};
    for (const auto& group : kGroups) {
        // Back to the bomb's own paint for each group. With an unpainted bomb, paint at (1, 0)
        // reaches (2, 0) but not (-1, 0).
        isPaintJelly = isPaintJellyRoot;
        SlotCrush(x + group[0][0], y + group[0][1], group[0][0], group[0][1]);
        // Equal entries mean a group of one cell: the centre and four diagonals give 5, the four
        // arms of two give 8.
        if (group[1][0] != group[0][0] || group[1][1] != group[0][1])
            SlotCrush(x + group[1][0], y + group[1][1], group[1][0], group[1][1]);
    }
    CrushOwnCellForObstacles(x, y, ScoreType::CrushItem5x1);
    co_await engine::Seconds{0.8f};
}
