/*
 * Converts the plain pieces of one colour into a special kind, then destroys the pieces of that
 * kind. MixRoutine fills two lists of holders before it changes anything, and converted holders
 * join the second list as they are made. Holders are looked up again at each step because the
 * board can change during the waits. The drop lock and the matching hold are taken at the start
 * and released after the last piece.
 */
#include "pieces/RainbowBombMixEffect.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "play/GameMain.h"

namespace {
// Both line powers accept both line kinds, because the mix draws the direction per piece. With
// ColorHBomb a VBomb already on the board goes off too.
bool MadeBy(Powerup power, ChipType kind) {
    switch (power) {
        case Powerup::SimpleBomb:
            return kind == ChipType::SimpleBomb;
        case Powerup::ColorHBomb:
        case Powerup::ColorVBomb:
            return kind == ChipType::HBomb || kind == ChipType::VBomb;
        case Powerup::CandyChip:
            return kind == ChipType::CandyChip;
        default:
            return false;
    }
}
}  // namespace

void RainbowBombMixEffect::StartMixEffect() {
    StartRoutine(MixRoutine());
}

std::vector<engine::Ref<SlotForChip>> RainbowBombMixEffect::HoldersToConvert(int targetId) {
    std::vector<Chip*> plain;
    for (Chip* chip : BoardPieces())
        if (chip->chipType == ChipType::SimpleChip) plain.push_back(chip);
    // Only SimpleChip pieces are counted and returned, so specials of the same colour neither sway
    // the choice nor get converted.
    return HoldersOfColour(plain, targetId != -1 ? targetId : MostCommonColour(plain));
}

std::vector<engine::Ref<SlotForChip>> RainbowBombMixEffect::HoldersToSetOff(Powerup power) {
    std::vector<engine::Ref<SlotForChip>> holders;
    for (Chip* chip : BoardPieces())
        if (MadeBy(power, chip->chipType)) holders.emplace_back(chip->parentSlot.get());
    return holders;
}

engine::Routine RainbowBombMixEffect::MixRoutine() {
    co_await WaitForHolder();
    ShowRainbowUse();
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = true;
    SetIsMatching(true);
    if (GameMain* game = GameMain::main.get()) game->EventCounter();
    StartRainbowSound();
    // Position and jelly state are copied now, as they are used after many waits. With no cell
    // they fall back to 0, 0 and unpainted.
    const Slot* cell = HolderCell();
    const int sx = cell ? cell->x : 0, sy = cell ? cell->y : 0;
    const bool painted = cell && cell->IsPaintedJelly;

    std::vector<engine::Ref<SlotForChip>> convert = HoldersToConvert(targetId);
    QbUtils::Shuffle(convert);
    // Taken before the conversion, so specials already on the board go off first, in board order,
    // and the converted ones follow in shuffled order. No holder is listed twice, since a plain
    // piece matches no power.
    std::vector<engine::Ref<SlotForChip>> setOff = HoldersToSetOff(targetBomb);

    for (const engine::Ref<SlotForChip>& target : convert) {
        SlotForChip* holder = target.get();
        const Slot* at = holder ? holder->slot.get() : nullptr;
        BoardManager* board = BoardManager::main.get();
        // A piece already gone leaves its cell empty rather than turning into a new special.
        if (at && board && holder->GetChip()) {
            Powerup power = targetBomb;
            // Drawn afresh for each piece: 0.7 gives ColorHBomb, 0.5 gives ColorVBomb.
            if (power == Powerup::ColorHBomb || power == Powerup::ColorVBomb)
                power = engine::Random::value() > 0.5f ? Powerup::ColorHBomb : Powerup::ColorVBomb;
            if (Chip* made = board->AddPowerup(at->x, at->y, power, -1)) {
                holder->SetChip(made);
                setOff.push_back(target);
            }
            SoundSFX::PlayCap(SFXIndex::Fusion);
        }
        // Skipped cells wait as well: eight targets take 0.8 s whatever became of them.
        co_await engine::Seconds{0.1f};
    }
    co_await engine::Seconds{0.3f};
    if (GameMain* game = GameMain::main.get()) game->EventCounter();

    for (const engine::Ref<SlotForChip>& target : setOff) {
        SlotForChip* holder = target.get();
        Chip* piece = holder ? holder->GetChip() : nullptr;
        // An earlier blast may have taken this piece; it is passed over without a wait.
        if (!piece || piece->destroing) continue;
        if (Slot* at = holder->slot.get()) {
            // Jelly spreads from a painted centre to the cells of the pieces set off, before their
            // block and piece are hit.
            if (painted) at->PaintJelly(true);
            if (BlockInterface* block = at->GetBlock()) block->BlockCrush(-1, -1);
        }
        piece->DestroyChip(-1, Side::Null, false);
        co_await engine::Seconds{0.1f};
    }
    co_await engine::Seconds{0.1f};

    SetIsMatching(false);
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = false;
    CrushOwnCellForObstacles(sx, sy, ScoreType::Match3);
    HideRainbowUse();
    EndRainbowSound();
    Finish();
}
