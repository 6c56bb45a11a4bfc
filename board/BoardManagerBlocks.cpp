// The board owner's obstacle step and tile layers: one obstacle object per cell whose board model
// names a kind, the first jelly layer and the milk tiles.
#include <set>
#include <string>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "pieces/CandyFactory.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crow.h"
#include "pieces/Crunky.h"
#include "pieces/Dig.h"
#include "pieces/DigBlank.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/MagicalCrow.h"
#include "pieces/MilkCarton.h"
#include "pieces/NumberChocolateBlock.h"
#include "pieces/PastryBag.h"
#include "pieces/Pocket.h"
#include "pieces/RescueFriend.h"
#include "pieces/SpriteDrink.h"
#include "play/GameMain.h"

namespace {
// Most kinds are taken by the slot first, then learn their slot and set themselves up.
void LinkSlotFirst(Slot* slot, BlockInterface* block) {
    slot->SetBlock(block);
    block->slot = slot;
    block->Initialize();
}

// The kinds whose own set-up writes their kind learn their slot and set up before the slot
// takes them, so that the slot records the kind they set.
template <typename T, typename SetUp>
void LinkSlotLast(Slot* slot, T* block, SetUp setUp) {
    block->slot = slot;
    setUp(block);
    slot->SetBlock(block);
}
}  // namespace

// Makes the object but does not link it: the caller must pass a non-null result to LinkSlotFirst
// or LinkSlotLast, or the slot never learns of its obstacle. On null, CompatibleCreateBlock frees
// the cell in the board model.
template <typename T>
T* BoardManager::MakeBlock(Slot* slot, const std::string& templateName, const std::string& prefix) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!catalogue || !catalogue->Contains(templateName)) {
        engine::Debug::LogWarning(
            engine::Format("no obstacle template {0} for the cell {1}x{2}", templateName, slot->x, slot->y));
        return nullptr;
    }
    engine::GameObject* go = catalogue->GetItem(templateName, slot->transform());
    T* block = go ? go->GetComponent<T>() : nullptr;
    if (!block) {
        engine::Debug::LogWarning(
            engine::Format("the obstacle template {0} has no obstacle of its kind for the cell {1}x{2}", templateName,
                           slot->x, slot->y));
        // The copy was already made for this slot, so it is removed at once; otherwise an object
        // without a working obstacle would be left behind.
        if (go) engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    go->transform()->SetPosition(slot->transform()->position());
    // The prefix "Block_" at cell (3, 4) gives the name "Block_3x4".
    go->SetName(engine::Format("{0}{1}x{2}", prefix, slot->x, slot->y));
    return block;
}

// The kind picks the template, and for kinds numbered in a run the offset from the run's first
// number gives the colour, group or level. Lists and per-kind fields are filled before the
// linking, so the block's Initialize already finds them set. A kind that matches no branch makes
// nothing and leaves the model entry as it is.
void BoardManager::CompatibleCreateBlock(int x, int y, IBlockType type, int, int) {
    Slot* slot = GetSlot(x, y);
    if (!slot || !boardData) return;
    const int kind = static_cast<int>(type);
    // The index is not checked, so callers must keep it within 0 to 5; the kind ranges below do.
    const auto letter = [this](int colour) { return chipTypesSimple[static_cast<std::size_t>(colour)]; };
    // Whether the kind's object was made; a kind whose template is missing leaves the cell free.
    bool made = true;

    if (type == IBlockType::ChocolateJail) {
        auto* b = MakeBlock<ChocolateJail>(slot, "ChocolateJail", "ChocolateJail_");
        // The assignment inside the condition is intended: it stores in made whether the pointer
        // is non-null, and the code after the branches relies on it.
        if ((made = b)) LinkSlotFirst(slot, b);
    } else if (kind >= 3 && kind <= 8) {
        // Kinds 3 to 8 map to colours 0 to 5: kind 5 gives index 2, "Y", and so the template
        // "Eff_jam_Y".
        auto* b = MakeBlock<CandyFactory>(slot, "Eff_jam_" + letter(kind - 3), "JamBottle_");
        if ((made = b)) {
            listCandyFactory.push_back(b);
            LinkSlotFirst(slot, b);
        }
    } else if (kind >= 9 && kind <= 11) {
        // Kinds 9 to 11 become levels 1 to 3, so kind 10 uses "Obstacle_Crunky_lv2".
        auto* b = MakeBlock<Crunky>(slot, "Obstacle_Crunky_lv" + std::to_string(kind - 8), "Block_");
        if ((made = b)) LinkSlotFirst(slot, b);
    } else if (type == IBlockType::RescueFriend) {
        const char* name = "Obstacle_gingerman_idle";
        const ContentAssistant* catalogue = ContentAssistant::main.get();
        // GenerateBlocks sets this count back to zero before its loop, so it starts afresh with
        // each build. A template absent from the catalogue adds nothing, since no figure will
        // stand in the cell.
        if (catalogue && catalogue->Contains(name)) ++remainRescueFriendInBoard;
        auto* b = MakeBlock<RescueFriend>(slot, name, "RescueFriend");
        if ((made = b)) LinkSlotFirst(slot, b);
    } else if (type == IBlockType::Crow || type == IBlockType::MagicalCrow) {
        // Both results share the type Crow*, as MagicalCrow derives from Crow, which lets the two
        // kinds share listCrowBlock and the same linking.
        auto* b = type == IBlockType::Crow ? MakeBlock<Crow>(slot, "Eff_Crow_idle", "Block_")
                                           : MakeBlock<MagicalCrow>(slot, "Eff_MC_idle", "Block_");
        if ((made = b)) {
            listCrowBlock.push_back(b);
            LinkSlotFirst(slot, b);
        }
    } else if (type == IBlockType::PastryBag) {
        auto* b = MakeBlock<PastryBag>(slot, "Obstacle_pastrybag_idle", "PastryBag_");
        if ((made = b)) {
            // Both counts come from the model's parameter grids for this cell, not from the two
            // unnamed arguments, and must be set before Initialize runs.
            b->makeTurnCount = boardData->param1[x][y];
            b->makeChocolateCount = boardData->param2[x][y];
            listPastryBag.push_back(b);
            LinkSlotFirst(slot, b);
        }
    } else if (kind >= 21 && kind <= 35) {
        static const char* const kGroups[] = {"Obstacle_D_normal_lv", "Obstacle_D_normal_Candy_lv",
                                              "Obstacle_D_Question_b1_lv", "Obstacle_D_Question_b2_lv",
                                              "Obstacle_D_Question_b3_lv"};
        // Five groups of three levels each: kind 29 has offset 8, so group 2 and level 8 % 3 + 1 =
        // 3, which gives "Obstacle_D_Question_b1_lv3".
        const int group = (kind - 21) / 3;
        auto* b = MakeBlock<Dig>(slot, kGroups[group] + std::to_string((kind - 21) % 3 + 1), "Block_");
        if ((made = b)) {
            if (group == 0) {
                b->gameObject()->SetActive(false);
                b->gameObject()->SetActive(true);
            }
            LinkSlotFirst(slot, b);
        }
    } else if (kind >= 42 && kind <= 50) {
        // Group and level both count from 1 here: kind 46 has offset 4 and gives "G2_lv2".
        const std::string name =
            engine::Format("Obstacle_D_normal_Treasure_G{0}_lv{1}", (kind - 42) / 3 + 1, (kind - 42) % 3 + 1);
        auto* b = MakeBlock<Dig>(slot, name, "Block_");
        if ((made = b)) {
            // Written before the linking, so that SetBlock and Initialize both run with the
            // treasure kind in place.
            b->blockType = type;
            LinkSlotFirst(slot, b);
        }
    } else if (type == IBlockType::GreenSlime) {
        auto* b = MakeBlock<GreenSlimeParent>(slot, "Obstacle_Slime_body_idle", "Slime_");
        if ((made = b)) {
            listSlime.push_back(b);
            LinkSlotLast(slot, b, [](GreenSlimeParent* p) { p->Initialize(); });
        }
    } else if (type == IBlockType::DiggingBlank) {
        auto* b = MakeBlock<DigBlank>(slot, "Obstacle_D_Blank", "DigBlank_");
        if ((made = b)) {
            // The slot is closed off only once the object exists: with the template missing, the
            // cell stays an ordinary one. It can then be neither crushed nor controlled, and has a
            // wall on all four straight sides.
            slot->canBeCrush = false;
            MatchRunGrid::PiecesChanged();
            slot->canBeControl = false;
            for (Side side : {Side::Top, Side::Bottom, Side::Left, Side::Right}) slot->SetWall(side);
            LinkSlotFirst(slot, b);
        }
    } else if (type == IBlockType::MilkCarton) {
        auto* b = MakeBlock<MilkCarton>(slot, "Obstacle_MilkCarton", "MilkCorton_");
        if ((made = b)) {
            listMilkCarton.push_back(b);
            LinkSlotLast(slot, b, [](MilkCarton* c) { c->Initialize(); });
        }
    } else if (type == IBlockType::Pocket) {
        auto* b = MakeBlock<Pocket>(slot, "Obstacle_Pocket", "Pocket_");
        if ((made = b)) LinkSlotLast(slot, b, [](Pocket* p) { p->Initialize(); });
    } else if (kind >= 51 && kind <= 68) {
        // Six colours of three levels: kind 58 has offset 7, so colour 2 and level 1. The level
        // stays zero-based here, unlike the levels in the template names above.
        const int colour = (kind - 51) / 3, level = (kind - 51) % 3;
        auto* b = MakeBlock<SpriteDrink>(slot, "Obstacle_Sprite_Drink_" + letter(colour), "SpriteDrink_");
        if ((made = b)) LinkSlotLast(slot, b, [=](SpriteDrink* d) { d->Initialize(colour, level); });
    } else if (kind >= 69 && kind <= 75) {
        auto* b = MakeBlock<NumberChocolateBlock>(slot, "Obstacle_Number_Chocolate", "NumberChocolate_");
        if ((made = b)) {
            listNumberChocolate.push_back(b);
            // Kind 69 leaves the colour to the board model's GetRandomChip, while kinds 70 to 75
            // name colours 0 to 5 directly.
            const int colour = kind == 69 ? boardData->GetRandomChip() : kind - 70;
            const int order = boardData->inOrder[x][y];
            LinkSlotLast(slot, b, [=](NumberChocolateBlock* n) { n->Initialize(colour, order); });
        }
    }
    // Keeps the model in step with the board: code that reads blocks later must not find an
    // obstacle that has no object.
    if (!made) boardData->blocks[x][y] = IBlockType::None;
}

// Needs the slots to be in place already, since a cell without one is passed over silently. The
// lists are emptied first because CompatibleCreateBlock only appends to them.
void BoardManager::GenerateBlocks() {
    listCrowBlock.clear();
    listCandyFactory.clear();
    listPastryBag.clear();
    listSlime.clear();
    remainRescueFriendInBoard = 0;
    // Runs over the model's own size, which may be smaller than the 9 by 9 limits that width() and
    // height() give.
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->GetSlot(x, y)) CompatibleCreateBlock(x, y, boardData->blocks[x][y], 0, 0);
    // Done once after the loop, when all obstacles and the walls of the blank dig cells are in
    // place.
    SlotGravity::Reshading();
    WarnNumberOrderGap();
}

void BoardManager::WarnNumberOrderGap() const {
    // The blocks wake one number after the other from 1: a missing number stops the chain there.
    std::set<int> orders;
    // The set drops duplicates and sorts, so two blocks may share a number without a warning and
    // the last element is the highest number.
    for (const engine::Ref<NumberChocolateBlock>& entry : listNumberChocolate)
        if (const NumberChocolateBlock* block = entry.get()) orders.insert(block->inOrder);
    if (orders.empty()) return;
    // With the numbers 1, 2 and 4 the loop stops at 3 and warns; later gaps are not reported.
    for (int n = 1; n < *orders.rbegin(); ++n)
        if (!orders.count(n)) {
            engine::Debug::LogWarning(engine::Format("the number chocolates have no number {0}", n));
            return;
        }
}

void BoardManager::GenerateJelly() {
    // The flag is static and so shared by all slots; it is cleared once, before the first layer is
    // made.
    Slot::isFirstJellyComplete = false;
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->GetSlot(x, y))
                if (Slot* slot = GetSlot(x, y)) slot->GenerateJellyLayer();
}

// Must run after GenerateBlocks, which fills listMilkCarton, and after the target milk height is
// set, as both decide below whether the crackers come at once.
void BoardManager::GenerateMilkTileFirst() {
    GameMain* game = GameMain::main.get();
    if (game) game->curOreoMilkHeight = 0;
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) {
            if (!boardData->GetSlot(x, y) || !boardData->milkTile[x][y]) continue;
            Slot* slot = GetSlot(x, y);
            if (!slot) continue;
            // Keeps the highest row: tiles in rows 1 and 4 give 4. Tiles in row 0 alone give 0,
            // the same as no tiles.
            if (game && y > game->curOreoMilkHeight) game->curOreoMilkHeight = y;
            slot->FillMilkTile();
        }
    if (!game) return;
    // Without a carton, or with the milk already at the bells, nothing could ever let the
    // crackers come: they may come at once.
    const bool noCarton = listMilkCarton.empty();
    // Equal heights count as reached: milk at row 4 with a target of 4 lets the crackers come.
    const bool atBells = game->curOreoMilkHeight >= game->targetOreoMilkHeight;
    if (!noCarton && !atBells) return;
    engine::Debug::LogWarning(noCarton ? "a milk level without a milk carton: the crackers come at once"
                                       : "the milk starts at or above the cow bells: the crackers come at once");
    game->canMakeOreoCracker = true;
}
