// The board owner's pieces: the first pieces of a board and the makers of every piece kind.
#include "board/BoardManager.h"
#include "board/DropFrame.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Format.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BringDownChip.h"
#include "pieces/Chip.h"
#include "pieces/SimpleChip.h"
#include "play/GameMain.h"

namespace {
using K = SpawnStringBlockType;
}  // namespace

// ---- first pieces --------------------------------------------------------------------------

void BoardManager::GenerateChips() {
    // This has to run before the loop, which reads its chip ids from the board data.
    boardData->FirstChipGeneration();
    for (int x = 0; x < boardData->width; ++x) {
        for (int y = 0; y < boardData->height; ++y) {
            const int c = boardData->GetChip(x, y);
            const IBlockType block = boardData->blocks[x][y];
            // These ids get no piece here. Other ids above 5 pass this test, but GetNewSimpleChip
            // refuses them, so their cells stay empty as well.
            if (c < 0 || c == 9 || c == 10) continue;
            // A blocked cell gets a piece only if its block type is one that holds a chip.
            if (block != IBlockType::None && !MapData::IsBlockTypeIncludingChip(block)) continue;
            if (Slot* slot = GetSlot(x, y)) GetNewSimpleChip(x, y, slot->transform()->position(), c);
        }
    }
}

// A power-up takes the place and the colour of the piece already in its cell, so this belongs
// after GenerateChips. In an empty cell the colour is drawn at random.
void BoardManager::GeneratePowerups() {
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->powerUps[x][y] != Powerup::None && boardData->GetSlot(x, y))
                AddPowerup(x, y, boardData->powerUps[x][y], -1);
}

// ---- piece creation ------------------------------------------------------------------------

Chip* BoardManager::SpawnChip(int kind, int x, int y, engine::Vector3 position, const std::string& objectName) {
    // The number is cast straight to the block enum. The coloured families lie in runs of six: 0
    // simple, 6 bomb, 12 and 18 the two line bombs, 44 plus-move. Inserting an enum value before
    // or inside a run would make these methods spawn the wrong kind.
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(static_cast<K>(kind));
    Chip* chip = go ? go->GetComponent<Chip>() : nullptr;
    // Null means that nothing was spawned or that the object carries no Chip; the makers pass it
    // on to their callers.
    if (!chip) return nullptr;
    go->transform()->SetPosition(position);
    go->SetName(objectName);
    // Without a slot the piece is still placed and returned, with only a warning, so a non-null
    // result does not prove that a cell holds it.
    if (Slot* slot = GetSlot(x, y))
        slot->SetChip(chip);
    else
        engine::Debug::LogWarning(engine::Format("no slot at {0}x{1} for {2}", x, y, objectName));
    return chip;
}

Chip* BoardManager::FinishSpecial(Chip* chip, bool isCombination) {
    // Null passes through, so the makers can wrap SpawnChip without a check of their own.
    if (!chip) return nullptr;
    chip->ShowCreateEffect();
    // Only a special piece born from a combination gets the default muteki time; those placed by
    // AddPowerup do not.
    if (isCombination) chip->SetMutekiTime(defaultMutekiTime);
    return chip;
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, engine::Vector3 position, int id) {
    // Ids outside 0 to 5 are refused before chipTypes is indexed. The other coloured makers keep
    // the same guard.
    if (id < 0 || id > 5) return nullptr;
    return SpawnChip(id, x, y, position, "Chip_" + chipTypes[static_cast<std::size_t>(id)]);
}

Chip* BoardManager::GetNewSimpleChip(int x, int y, engine::Vector3 position) {
    return boardData ? GetNewSimpleChip(x, y, position, boardData->GetRandomChip()) : nullptr;
}

Chip* BoardManager::GetNewPlusMoveChip(int x, int y, engine::Vector3 position, int id) {
    if (id < 0 || id > 5) return nullptr;
    // Colour 2 becomes kind 46. This maker shows the create effect itself and skips FinishSpecial,
    // as it has no combination case.
    Chip* chip = SpawnChip(44 + id, x, y, position, "PMChip_" + chipTypes[static_cast<std::size_t>(id)]);
    if (chip) chip->ShowCreateEffect();
    return chip;
}

Chip* BoardManager::GetNewBomb(int x, int y, engine::Vector3 position, int id, bool isCombination) {
    if (id < 0 || id > 5) return nullptr;
    // Colour 2 becomes kind 8, in the run from 6 to 11.
    return FinishSpecial(SpawnChip(6 + id, x, y, position, "Bomb_" + chipTypes[static_cast<std::size_t>(id)]),
                         isCombination);
}

Chip* BoardManager::GetNewColorHBomb(int x, int y, engine::Vector3 position, int id, bool isCombination) {
    if (id < 0 || id > 5) return nullptr;
    return FinishSpecial(SpawnChip(12 + id, x, y, position, "ColorHBomb" + chipTypes[static_cast<std::size_t>(id)]),
                         isCombination);
}

Chip* BoardManager::GetNewColorVBomb(int x, int y, engine::Vector3 position, int id, bool isCombination) {
    if (id < 0 || id > 5) return nullptr;
    return FinishSpecial(SpawnChip(18 + id, x, y, position, "ColorVBomb" + chipTypes[static_cast<std::size_t>(id)]),
                         isCombination);
}

Chip* BoardManager::GetNewRainbowBomb(int x, int y, engine::Vector3 position, bool isCombination) {
    // This piece has no colour, so its kind comes from the enum and no id needs a check.
    return FinishSpecial(SpawnChip(static_cast<int>(K::RainbowBomb), x, y, position, "RainbowBomb"), isCombination);
}

Chip* BoardManager::GetNewCandyChip(int x, int y, engine::Vector3 position, bool isCombination) {
    engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(K::SmallCandy);
    Chip* chip = go ? go->GetComponent<Chip>() : nullptr;
    Slot* slot = GetSlot(x, y);
    if (!chip) return nullptr;
    // Unlike SpawnChip, this parents the piece to the slot itself. The world position is set
    // afterwards, so the change of parent cannot shift it. A missing slot gives no warning here.
    if (slot) go->transform()->SetParent(slot->transform());
    go->transform()->SetPosition(position);
    if (slot) slot->SetChip(chip);
    return FinishSpecial(chip, isCombination);
}

Chip* BoardManager::GetBringDownChip(int x, int y, engine::Vector3 position) {
    Chip* chip = SpawnChip(static_cast<int>(K::BringDownObjectBag), x, y, position, "BringDownObject");
    if (!chip) return nullptr;
    if (auto* bringDown = dynamic_cast<BringDownChip*>(chip))
        bringDown->spriteType = BringDownChip::BringDownSpriteType::Bag;
    // Counted only once the piece exists, so a failed spawn does not raise the total.
    // GetOreoCrackerChip raises the same counter.
    if (GameMain* game = GameMain::main.get()) ++game->createdBringDownCount;
    return chip;
}

Chip* BoardManager::GetOreoCrackerChip(int x, int y, engine::Vector3 position) {
    Chip* chip = SpawnChip(static_cast<int>(K::OreoCracker), x, y, position, "Oreo");
    if (chip)
        if (GameMain* game = GameMain::main.get()) ++game->createdBringDownCount;
    return chip;
}

Chip* BoardManager::AddPowerup(int x, int y, Powerup p, int setChipId) {
    Slot* slot = GetSlot(x, y);
    if (!slot) return nullptr;
    // The kind is checked before the old piece is touched. Each kind let through here also needs a
    // case in the second switch, or the cell would lose its piece and get nothing back.
    switch (p) {
        case Powerup::SimpleBomb:
        case Powerup::RainbowBomb:
        case Powerup::ColorHBomb:
        case Powerup::ColorVBomb:
        case Powerup::ColorRandomLineBomb:
        case Powerup::Plus5Move:
        case Powerup::BringDownObject:
        case Powerup::Chameleon:
        case Powerup::OreoCracker:
        case Powerup::CandyChip:
            break;
        // Kinds without a maker leave the cell's piece where it is.
        default:
            return nullptr;
    }
    Chip* old = slot->GetChip();
    // The colour is the caller's if given, else that of the old piece, else random, and 0 without
    // board data. It must be read before the old piece goes back to the pool.
    const int colour = setChipId != -1 ? setChipId : old ? old->id : (boardData ? boardData->GetRandomChip() : 0);
    if (old) {
        engine::SpawnPool* blocks = engine::PoolManager::Get(GamePools::BlocksName);
        // Only a piece that the blocks pool has out is removed. It is detached and the slot
        // emptied before the despawn, so the cell never points at a pooled object.
        if (blocks && blocks->IsSpawned(old->transform())) {
            old->ParentRemove();
            slot->SetChip(nullptr);
            blocks->Despawn(old->transform());
        }
    }
    const engine::Vector3 at = slot->transform()->position();
    switch (p) {
        case Powerup::SimpleBomb:
            return GetNewBomb(x, y, at, colour, false);
        case Powerup::RainbowBomb:
            return GetNewRainbowBomb(x, y, at, false);
        case Powerup::ColorHBomb:
            return GetNewColorHBomb(x, y, at, colour, false);
        case Powerup::ColorVBomb:
            return GetNewColorVBomb(x, y, at, colour, false);
        case Powerup::ColorRandomLineBomb:
            return engine::Random::value() > 0.5f ? GetNewColorHBomb(x, y, at, colour, false)
                                                  : GetNewColorVBomb(x, y, at, colour, false);
        case Powerup::Plus5Move:
            return GetNewPlusMoveChip(x, y, at, colour);
        case Powerup::BringDownObject:
            return GetBringDownChip(x, y, at);
        case Powerup::Chameleon: {
            Chip* chip = GetNewSimpleChip(x, y, at, colour);
            // A chameleon is an ordinary coloured chip that is switched over after it has been
            // spawned.
            if (auto* simple = dynamic_cast<SimpleChip*>(chip)) simple->SetPowerupChameleon();
            return chip;
        }
        case Powerup::OreoCracker:
            return GetOreoCrackerChip(x, y, at);
        // A level's candy: in a board cell, a drop list or a special-drop row.
        case Powerup::CandyChip:
            return GetNewCandyChip(x, y, at, false);
        default:
            return nullptr;
    }
}

Chip* BoardManager::AddPowerup(Powerup p) {
    engine::GameObject* group = slotGroup.get();
    if (!group) return nullptr;
    std::vector<SimpleChip*> plain;
    // Chips without a slot are left out, because the cell coordinates are read from that slot
    // below.
    for (SimpleChip* chip : group->GetComponentsInChildren<SimpleChip>())
        if (chip->parentSlot && chip->parentSlot->slot) plain.push_back(chip);
    if (plain.empty()) return nullptr;
    const SimpleChip* chosen =
        plain[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(plain.size())))];
    const Slot* slot = chosen->parentSlot->slot.get();
    // Passing -1 keeps the colour of the chosen chip.
    return AddPowerup(slot->x, slot->y, p, -1);
}

void BoardManager::SetChipPositionNextDownChip(int x, int y) {
    Slot* slot = GetSlot(x, y);
    Chip* chip = slot ? slot->GetChip() : nullptr;
    Slot* down = slot ? slot->GetNearSlotDropDown() : nullptr;
    Chip* moving = down ? down->GetChip() : nullptr;
    // Nothing happens unless the next cell in the drop direction holds a piece that is already
    // moving.
    if (!chip || !moving || !moving->move) return;
    // The piece is set one cell step behind the moving one and takes over its velocity, so both
    // fall as a column with an even gap.
    chip->transform()->SetPosition(moving->transform()->position() + DropFrame::UpStep(slot->DropDir(), slotoffset));
    chip->velocity = moving->velocity;
}
