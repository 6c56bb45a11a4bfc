/*
 * Wears a dig block down level by level and, at zero, plays out what was buried in it. BlockCrush
 * starts BreakRoutine once, and the numeric block kind selects the outcome: a collected candy or
 * treasure, a blast around the cell, extra moves, a cleared column, or nothing more.
 * CollectRoutine handles the two collecting outcomes and leaves the board itself; the others end
 * in the shared Leave. The blast stores its centre in blastX_ and blastY_, from which SlotClushDig
 * works out each crush direction.
 */
#include "pieces/Dig.h"

#include <cstdlib>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "board/SpawnStringGamePlaying.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/CollectBlockType.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

namespace {
// BreakRoutine compares kinds as number ranges, so it relies on the order of the values in
// IBlockType.
int Kind(const Dig& dig) {
    return static_cast<int>(dig.blockType);
}

// Places a pooled effect and schedules its return; an effect that could not be spawned is skipped.
void ReturnAfter(engine::GameObject* effect, engine::Vector3 position, float lifetime) {
    if (!effect) return;
    effect->transform()->SetPosition(position);
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), lifetime);
}
}  // namespace

void Dig::Initialize() {
    StopSlotGravity();
    eventCountBorn = CurrentEventCount();
    changeAnimator = GetComponent<engine::Animator>();
}

// Turns an offset from the blast centre into a direction along its longer axis, with positive y as
// Top. (2, 0) gives Right and (0, -1) gives Bottom; (1, 1) is a tie and gives Right or Top at
// random. (0, 0) gives Null either way.
Side Dig::FindRollingDirection(int x, int y) {
    const Side h = x > 0 ? Side::Right : x < 0 ? Side::Left : Side::Null;
    const Side v = y > 0 ? Side::Top : y < 0 ? Side::Bottom : Side::Null;
    if (std::abs(x) == std::abs(y)) return engine::Random::Range(0, 2) == 0 ? h : v;
    return std::abs(x) > std::abs(y) ? h : v;
}

void Dig::BlockCrush(int, int) {
    if (!TakeEvent(eventCountBorn)) return;
    // Not clamped: hits after the break take the level below 0, where no sound plays and the check
    // for exactly 0 fails.
    --level;
    if (level == 0)
        SoundSFX::Play(SFXIndex::DigLastBlock);
    else if (level == 1)
        SoundSFX::Play(SFXIndex::DigBlock);
    else if (level == 2)
        SoundSFX::Play(blockType == IBlockType::Digging_HP3_Bomb2 ? SFXIndex::Dig5Move : SFXIndex::DigBlock);
    if (engine::Animator* animator = changeAnimator.get()) {
        const std::string& state = animator->currentStateName();
        // In one of these four states the animator gets the skip trigger in place of the
        // level-down one; the completing trigger follows in both cases.
        if (state == "Obstacle_D_normal_lv3_Candy" || state == "Obstacle_D_normal_lv2_Candy" ||
            state == "Obstacle_D_normal_lv3" || state == "Obstacle_D_normal_lv2") {
            engine::Debug::Log("Already crush");
            animator->SetTrigger("SetSkip");
        } else {
            animator->SetTrigger("SetLevelDown");
        }
        animator->SetTrigger("SetLevelDownComplete");
    }
    // The level passes 0 once on its way down, and the flag keeps the break from starting again
    // should the blast reach this block too.
    if (level == 0 && !destroying) {
        destroying = true;
        StartRoutine(BreakRoutine());
    }
}

// Crushes one cell of the blast. The centre must be stored before the first call, as the direction
// is taken from the cell's offset to it.
void Dig::SlotClushDig(int x, int y, int id, bool isPaintJelly) {
    // Cells beyond the largest map are dropped here, so the blast can pass its pattern unchecked
    // even from a corner such as (0, 0).
    if (x < 0 || x >= MapData::MaxWidth || y < 0 || y >= MapData::MaxHeight) return;
    BoardManager* board = BoardManager::main.get();
    if (!board) return;
    board->SlotCrush(x, y, false, ScoreType::ChipCrushByItemBlock, true, 0, id,
                     FindRollingDirection(x - blastX_, y - blastY_), isPaintJelly, -1);
}

void Dig::Leave() {
    RemoveFromBoard(kDestroyDelay);
}

// Shows the buried object at the block for kCollectShowTime, then sends it to its goal with a
// trail. The block stays in its cell during the wait and leaves as the flight starts.
engine::Routine Dig::CollectRoutine(int itemKind, int goalKind, bool whiteSprite) {
    GameMain* game = GameMain::main.get();
    const engine::Vector3 at = transform()->position();
    engine::GameObject* item =
        SpawnStringGamePlaying::GetSpawnObject(static_cast<SpawnStringGamePlayingType>(itemKind));
    const auto goal = static_cast<CollectBlockType>(goalKind);
    if (game) game->PrevThrowCollectItem(goal);
    if (!item) {
        // Without its flying object the goal still counts.
        if (game) game->DecreaseCollect(goal, false);
        Leave();
        co_return;
    }
    item->transform()->SetPosition(at);
    item->transform()->SetLocalScale(engine::Vector3::one());
    engine::SpriteRenderer* sprite = item->GetComponentInChildren<engine::SpriteRenderer>();
    if (sprite) {
        // Drawn on the block's own layer while it is shown; it changes to the trail's layer for
        // the flight.
        sprite->gameObject()->SetLayer(gameObject()->layer());
        if (whiteSprite) sprite->SetColor(engine::Color::white());
    }
    engine::Ref<engine::GameObject> held = item;
    co_await engine::Seconds{kCollectShowTime};
    if (!held) co_return;
    const CPanelGameUI* panel = CPanelGameUI::Instance();
    const engine::Vector3 icon =
        panel ? panel->GetCollectObjectGameCameraPosition(CollectBlockType::DiggingCandy) : engine::Vector3::zero();
    if (engine::GameObject* trail =
            SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail)) {
        // The trail's return is timed by the computed flight, or by one second when there is no
        // game to ask.
        const float t = game ? game->CalculateThrowingTime(trail->transform()->position(), icon) : 1.0f;
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(trail->transform(), t);
        trail->transform()->SetParent(item->transform());
        trail->transform()->SetLocalPosition(engine::Vector3::zero());
        if (sprite) sprite->gameObject()->SetLayer(trail->layer());
    }
    // From here the flight has the item, together with the pool it belongs to.
    if (game) game->ThrowCollectItem(item, goal, 0, GamePools::PoolGamePlaying());
    Leave();
}

engine::Routine Dig::BreakRoutine() {
    Slot* s = slot.get();
    const int x = s ? s->x : 0, y = s ? s->y : 0;
    // Read at the start and passed to every crush of the blast and the column, so the jelly of
    // this cell spreads to the cells they reach.
    const bool jelly = s && s->IsPaintedJelly;
    const int kind = Kind(*this);
    BoardManager* board = BoardManager::main.get();
    const engine::Vector3 at = transform()->position();
    using G = SpawnStringGamePlayingType;
    if (kind >= 24 && kind <= 26) {
        co_await CollectRoutine(static_cast<int>(G::EffectDiggingCollect),
                                static_cast<int>(CollectBlockType::DiggingCandy), true);
        co_return;
    }
    if (kind >= 42 && kind <= 50) {
        // Three kinds in a row share a grade: 42 to 44 give 1, 45 to 47 give 2, 48 to 50 give 3.
        // Kind 46 gives 4 / 3 + 1 = 2 and so picks index 1, the G2 entries.
        const int grade = (kind - 42) / 3 + 1;
        static constexpr G kItems[] = {G::EffectDiggingCollectTreasureG1, G::EffectDiggingCollectTreasureG2,
                                       G::EffectDiggingCollectTreasureG3};
        static constexpr CollectBlockType kGoals[] = {CollectBlockType::DiggingTreasure_G1,
                                                      CollectBlockType::DiggingTreasure_G2,
                                                      CollectBlockType::DiggingTreasure_G3};
        co_await CollectRoutine(static_cast<int>(kItems[grade - 1]), static_cast<int>(kGoals[grade - 1]), false);
        co_return;
    }
    if (kind >= 27 && kind <= 29) {
        ReturnAfter(SpawnStringEffect::GetSpawnEffectObjectSimpleBombCrush(0), at, 1.0f);
        ReturnAfter(SpawnStringEffect::GetSpawnEffectObjectSmallCandyBombMixRemove(0), at, 1.0f);
        blastX_ = x;
        blastY_ = y;
        // The 3x3 square and the four cells two steps away form a diamond of 13 cells. From (4, 4)
        // it spans (2, 4) to (6, 4) and (4, 2) to (4, 6).
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) SlotClushDig(x + dx, y + dy, 0, jelly);
        SlotClushDig(x + 2, y, 0, jelly);
        SlotClushDig(x - 2, y, 0, jelly);
        SlotClushDig(x, y + 2, 0, jelly);
        SlotClushDig(x, y - 2, 0, jelly);
        // The block's own cell gets one more crush, with the score type of the blast, no colour
        // and no direction.
        if (board) board->SlotCrush(x, y, false, ScoreType::CrushItem3x3, false, 0, -1, Side::Null, false, -1);
    } else if (kind >= 30 && kind <= 32) {
        if (CPanelGameUI* panel = CPanelGameUI::Instance())
            panel->ThrowPurchasedItemEffectForDigging(SpawnStringEffectType::SuccessBuyMove, kSurpriseMoves,
                                                      s ? s->transform()->position() : at, false);
        if (GameMain* game = GameMain::main.get()) game->IsGettingItem = true;
    } else if (kind >= 33 && kind <= 35) {
        // Without board data the largest height is used as the limit.
        const int h = board && board->boardData ? board->boardData->height : MapData::MaxHeight;
        ReturnAfter(SpawnStringEffect::GetSpawnEffectObjectVBombCrush(0), at, 1.2f);
        if (board) {
            // Goes outward from the block, one cell up and one down per step. With y 2 and h 9,
            // step 1 hits rows 3 and 1, step 3 only row 5, and steps 7 and 8 hit nothing.
            for (int k = 1; k < h; ++k) {
                if (y + k >= 0 && y + k < h)
                    board->SlotCrush(x, y + k, false, ScoreType::ChipCrushByItemBlock, true, 0, 0, Side::Top, jelly,
                                     -1);
                if (y - k >= 0 && y - k < h)
                    board->SlotCrush(x, y - k, false, ScoreType::ChipCrushByItemBlock, true, 0, 0, Side::Bottom, jelly,
                                     -1);
            }
            // The loop starts at 1, so the block's own cell is crushed here, after the rest of the
            // column and with its own score type.
            board->SlotCrush(x, y, false, ScoreType::CrushItem4x1, false, 0, -1, Side::Null, false, -1);
        }
    }
    // Kinds outside the ranges above come straight here and simply leave the board.
    Leave();
    co_return;
}
