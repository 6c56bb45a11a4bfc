/*
 * Sends a bolt to each piece of the chosen colour and has the board crush its cell on landing.
 * MixRoutine picks the targets once, then throws at them one by one. ThrowTo returns the flight
 * time, and that same time delays the crush and the damage sound, which keeps the three in step.
 * The bolt is only for show: the crush is ordered from the board even when no bolt could be had.
 */
#include "pieces/RainbowChipMixEffect.h"

#include <algorithm>
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void RainbowChipMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

std::vector<engine::Ref<SlotForChip>> RainbowChipMixEffect::Targets(int targetId) {
    const std::vector<Chip*> pieces = BoardPieces();
    // The clamp turns a negative answer into colour 0, because -1 would make HoldersOfColour
    // return an empty list at once.
    return HoldersOfColour(pieces, targetId != -1 ? targetId : std::max(MostCommonColour(pieces), 0));
}

engine::Routine RainbowChipMixEffect::MixRoutine() {
    const Slot* cell = HolderCell();
    // Leaves before the drop lock is taken, so there is nothing to release here.
    if (!cell) {
        Finish();
        co_return;
    }
    const int sx = cell->x, sy = cell->y;
    const bool painted = cell->IsPaintedJelly;
    transform()->SetPosition(parentSlot->transform()->position());
    ShowRainbowUse();
    if (GameMain* game = GameMain::main.get()) {
        game->EventCounter();
        game->isLockDrop = true;
    }
    co_await engine::Seconds{0.1f};

    // Chosen after the short wait, so the list reflects the board at this moment; pieces that go
    // later are caught by the checks in the loop.
    std::vector<engine::Ref<SlotForChip>> targets = Targets(targetId);
    QbUtils::Shuffle(targets);
    if (GameMain* game = GameMain::main.get()) game->EventCounter();
    StartRainbowSound();

    for (const engine::Ref<SlotForChip>& target : targets) {
        const SlotForChip* holder = target.get();
        const Chip* piece = holder ? holder->GetChip() : nullptr;
        const Slot* at = holder ? holder->slot.get() : nullptr;
        if (piece && at) {
            const float dx = static_cast<float>(at->x - sx), dy = static_cast<float>(at->y - sy);
            // Share of 11 cells, capped at 1. A piece 3 across and 4 up is 5 cells away, so t is
            // about 0.45, which gives a flight of about 0.92 s and a peak scale of about 1.15.
            const float t = std::min(std::sqrt(dx * dx + dy * dy) / 11.0f, 1.0f);
            const float d = ThrowTo(*piece, t);
            SoundSFX::PlayCap(SFXIndex::RainbowBombThrowEffect);
            if (BoardManager* board = BoardManager::main.get())
                board->DelaySlotCrush(at->x, at->y, true, ScoreType::ChipCrushByItemBlock, true, 0, targetId, d,
                                      Side::Null, painted, -1);
            SoundSFX::Play(SFXIndex::RainbowBombDamagedBlock, false, d);
        }
        co_await engine::Seconds{0.1f};
    }
    co_await engine::Seconds{1.0f};
    EndRainbowSound();

    if (GameMain* game = GameMain::main.get()) game->isLockDrop = false;
    // The effect's ParentRemove is left out when it runs as part of a candy mix.
    if (!isCandyMix) ParentRemove();
    CrushOwnCellForObstacles(sx, sy, ScoreType::Match3);
    HideRainbowUse();
    Finish();
}

float RainbowChipMixEffect::ThrowTo(const Chip& piece, float t) {
    // Flight time runs from 0.6 s at the centre to 1.3 s at 11 cells or more.
    const float d = 0.6f + (1.3f - 0.6f) * t;
    engine::GameObject* bolt = SpawnStringEffect::GetSpawnEffectObjectRainbowThrow();
    if (!bolt) return d;
    engine::Transform* root = bolt->transform();
    root->SetPosition(transform()->position());
    const float s = 0.6f + (1.8f - 0.6f) * t;
    // A bolt handed out again in the frame its last flight ended must not take old tweens along.
    engine::Tweens::Kill(root);
    engine::TransformTweens::DOMove(root, piece.transform()->position(), d)->SetEase(engine::Ease::InOutCubic);
    for (engine::Transform* part : bolt->GetComponentsInChildren<engine::Transform>(true)) {
        // The root is among the parts, but its move has just been started; killing its tweens here
        // would leave the bolt standing still.
        if (part != root) engine::Tweens::Kill(part);
        part->SetLocalScale(baseScale);
        // Swells to s in the first half of the flight and shrinks to 0.6 in the second, where the
        // delay keeps the two tweens from overlapping.
        engine::TransformTweens::DOScale(part, s, d / 2)->SetEase(engine::Ease::InCubic);
        engine::TransformTweens::DOScale(part, 0.6f, d / 2)->SetDelay(d / 2);
    }
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(root, d);
    return d;
}
