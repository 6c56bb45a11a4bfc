/*
 * Gives the crow its turn: it attacks a neighbouring special piece if there is one, otherwise it
 * hops to a free neighbouring piece. An attack leaves the crow in its cell, hides its body while a
 * pooled effect plays, and hides the victim partway through. The mark set on a chosen piece keeps
 * crows acting in the same step off each other's targets.
 */
#include "pieces/MagicalCrow.h"

#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "frame/SoundSFX.h"
#include "pieces/Chip.h"
#include "pieces/ObstacleEffect.h"
#include "play/GameMain.h"

namespace {
// The special pieces a magical crow attacks. Goal pieces, crackers, numbered chocolates and
// running combination effects are left alone: taken off the board they would vanish uncounted.
bool Attackable(const Chip& chip) {
    if (chip.targetAttakMagicCrow || chip.IsCombinationEffect()) return false;
    switch (chip.chipType) {
        case ChipType::SimpleBomb:
        case ChipType::RainbowBomb:
        case ChipType::CrossBomb:
        case ChipType::HBomb:
        case ChipType::VBomb:
        case ChipType::DiagonalRBomb:
        case ChipType::DiagonalLBomb:
        case ChipType::CandyChip:
            return true;
        default:
            return false;
    }
}

bool FreeForMagicalCrow(const Chip& chip) {
    return !chip.isLockOnCrowMove && !chip.targetAttakMagicCrow;
}
}  // namespace

void MagicalCrow::Initialize() {
    Crow::Initialize();
    // Written after the base step, so that a value the base may set there does not survive.
    aniType = IdleAnimationType::MagicalCrow;
}

void MagicalCrow::BlockCrush(int fromCrushId, int subId) {
    Crow::BlockCrush(fromCrushId, subId);
}

void MagicalCrow::PlayIdleAnimation(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) {
    if (type == IdleAnimationType::Crow) return;
    PlayCommonIdleAnimation(prop);
}

engine::Routine MagicalCrow::RemoveCrow() {
    co_await Remove(CollectBlockType::MagicalCrow, SpawnStringGamePlayingType::MagicalCrowBeAttacked,
                    SpawnStringGamePlayingType::MagicalCrowRemove, false);
}

engine::Routine MagicalCrow::DoMoveCrow() {
    // A target is chosen and marked before the first wait, so a crow that runs later in the same
    // frame already sees the mark.
    const std::vector<Candidate> specials = Neighbours(Attackable);
    if (specials.empty()) {
        // The move choice waits a frame, so it avoids every piece the other crows of the step took.
        co_await engine::NextFrame{};
        const std::vector<Candidate> candidates = Neighbours(FreeForMagicalCrow);
        if (candidates.empty()) co_return;
        const Candidate target =
            candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
        co_await Hop(target, SpawnStringGamePlayingType::MagicalCrowMove, 0, 0.8f);
        co_return;
    }
    GameMain* game = GameMain::main.get();
    if (game) ++game->magicalCrowHitCount;
    const Candidate target =
        specials[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(specials.size())))];
    Face(target.side);
    // Held as a Ref and read again after each wait, since the cell may go meanwhile.
    engine::Ref<Slot> targetSlot = target.slot;
    if (Chip* chip = target.slot->GetChip()) chip->targetAttakMagicCrow = this;
    ApplyFacing(0.8f);
    ShowBody(false);
    // A negative x scale mirrors the effect when the crow does not face left.
    const float flip = dir == Side::Left ? 0.8f : -0.8f;
    ObstacleEffect::Playing(SpawnStringGamePlayingType::MagicalCrowAttack, transform()->position(), {flip, 0.8f, 0.8f},
                            1.117f);
    // The waits add up: the hit effect starts at 0.6 s, the piece is hidden at 0.7 s and the body
    // returns at 1.1 s, just before the attack effect is handed back at 1.117 s.
    co_await engine::Seconds{0.26f};
    SoundSFX::Play(SFXIndex::CrowBoomBlock);
    co_await engine::Seconds{0.34f};
    if (Slot* s = targetSlot.get())
        ObstacleEffect::Playing(SpawnStringGamePlayingType::MagicalCrowAttackedBlock, s->transform()->position(),
                                engine::Vector3::one(), 0.667f);
    co_await engine::Seconds{0.1f};
    if (Slot* s = targetSlot.get())
        if (Chip* chip = s->GetChip()) chip->HideChip(true);
    co_await engine::Seconds{0.4f};
    ShowBody(true);
}
