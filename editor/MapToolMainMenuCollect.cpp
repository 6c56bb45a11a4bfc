/*
 * Edits the collect goals of the open level. Changes find their slot through SlotAt, write the
 * level's own record and end in Refresh, which rebuilds the shown texts and opacities from the
 * level and then has the top menu refresh its goals. The chosen slot index links the switches to
 * the code buttons: a code press acts on the slot that was switched on last.
 */
#include "editor/MapToolMainMenuCollect.h"

#include <algorithm>

#include "editor/BlockSearchPage.h"
#include "editor/EditorInput.h"
#include "editor/MapToolManager.h"
#include "engine/input/Input.h"
#include "level/MapBoardData.h"
#include "level/MapDataCollectBlock.h"

namespace oxbrite::gt::maptool {
namespace {
// Null without an open level or for an index outside the goals. The -1 of no selection therefore
// makes a code press do nothing.
MapDataCollectBlock* SlotAt(int index) {
    if (!MapData::main || index < 0 || index >= MapData::MaxCollect) return nullptr;
    return &MapData::main->collectBlocks[static_cast<std::size_t>(index)];
}
}  // namespace

void MapToolMainMenuCollect::Start() {
    Refresh();
    ShowLists(false, false);
}

void MapToolMainMenuCollect::Refresh() {
    for (int i = 0; i < kSlots; ++i) {
        const MapDataCollectBlock* slot = SlotAt(i);
        if (!slot) return;
        inputTexts_[static_cast<std::size_t>(i)] = std::to_string(slot->count);
        // Opacity 0 hides the picture of an empty slot; a slot with a code gets 1, or 0.2 while
        // its count is 0.
        pictureAlphas_[static_cast<std::size_t>(i)] = slot->blockType.empty() ? 0.0f : slot->count != 0 ? 1.0f : 0.2f;
    }
    if (MapToolManager* manager = MapToolManager::Instance())
        if (MapToolTopMenu* top = manager->topMenu.get()) top->RefreshCollect();
}

void MapToolMainMenuCollect::Reset() {
    Refresh();
    ShowLists(false, false);
    selectedBlockIndex = -1;
}

void MapToolMainMenuCollect::ShowLists(bool codes, bool footprints) {
    codeListShown_ = codes;
    footprintListShown_ = footprints;
    // Showing the footprint list also turns the rescue layer on; hiding the list leaves that layer
    // as it is.
    if (footprints)
        if (MapToolManager* manager = MapToolManager::Instance()) manager->ToggleShowRescueBearLayer(true);
}

void MapToolMainMenuCollect::OnChangedToggleBlocks(int index, bool on) {
    const MapDataCollectBlock* slot = SlotAt(index);
    if (!on || !slot) {
        selectedBlockIndex = -1;
        ShowLists(false, false);
        return;
    }
    selectedBlockIndex = index;
    ShowLists(true, slot->blockType == "RB");
}

void MapToolMainMenuCollect::OnPressSelectBlock(const std::string& buttonName) {
    MapDataCollectBlock* slot = SlotAt(selectedBlockIndex);
    if (!slot) return;
    // Closed first, so that the footprint list stays closed for every code but RB, which opens it
    // again below.
    ShowLists(codeListShown_, false);
    if (buttonName == "X") {
        *slot = MapDataCollectBlock();
    } else if (engine::Input::GetKey(engine::KeyCode::LeftShift)) {
        // The slot keeps its code here. X is tested before Shift, so X empties the slot even with
        // Shift held.
        BlockSearchPage::Open("collect", buttonName);
        return;
    } else {
        slot->blockType = buttonName;
        if (buttonName == "RB") ShowLists(codeListShown_, true);
    }
    Refresh();
}

bool MapToolMainMenuCollect::OnChangedInputText(int index, const std::string& text) {
    MapDataCollectBlock* slot = SlotAt(index);
    const auto count = ReadWholeNumber(text);
    if (!slot || !count || count > MapData::MaxGoalCount) return false;
    // A number typed on a slot without a code is stored as 0, and Refresh puts that 0 back in the
    // input.
    slot->count = slot->blockType.empty() ? 0 : *count;
    Refresh();
    return true;
}

void MapToolMainMenuCollect::OnPressControlCountButton(const std::string& buttonName) {
    const auto button = ReadStepButton(buttonName);
    MapDataCollectBlock* slot = button ? SlotAt(button->index) : nullptr;
    if (!slot || slot->blockType.empty()) return;
    slot->count = std::clamp(slot->count + button->step, 0, MapData::MaxGoalCount);
    Refresh();
}

// Counts cells, not hit points: a Crunky_HP3 cell adds 1, just as a Crunky_HP1 cell does. Cells
// whose slot is off are skipped whatever they hold, and a kind without a case gives 0.
int MapToolMainMenuCollect::CountOnBoard(const std::string& code, const MapBoardData& board) {
    const CollectBlockType kind = MapDataCollectBlock::GetCollectBlockTypeFromString(code);
    const auto counted = [&](int x, int y) {
        const IBlockType block = board.blocks[x][y];
        switch (kind) {
            case CollectBlockType::RescueGingerMan:
                return board.rescueGinerManSize[x][y] != RescueGingerManSize::Null;
            case CollectBlockType::RockCandy:
                return board.rockCandyTile[x][y] > 0;
            case CollectBlockType::Crunky:
                return block == IBlockType::Crunky_HP1 || block == IBlockType::Crunky_HP2 ||
                       block == IBlockType::Crunky_HP3;
            case CollectBlockType::ChocolateJail:
                return block == IBlockType::ChocolateJail;
            case CollectBlockType::Jelly:
                return !board.jellyTile[x][y];
            case CollectBlockType::DiggingCandy:
                return block == IBlockType::Digging_HP1_Collect || block == IBlockType::Digging_HP2_Collect ||
                       block == IBlockType::Digging_HP3_Collect;
            default:
                return false;
        }
    };
    int count = 0;
    for (int x = 0; x < static_cast<int>(board.slots.size()); ++x)
        for (int y = 0; y < static_cast<int>(board.slots[x].size()); ++y)
            if (board.slots[x][y] && counted(x, y)) ++count;
    return count;
}

void MapToolMainMenuCollect::OnPressCollectAutoSet(int index) {
    MapDataCollectBlock* slot = SlotAt(index);
    if (!slot) return;
    // A non-null slot implies an open level, so MapData::main can be read here.
    if (const int count = CountOnBoard(slot->blockType, MapData::main->CurrentMapBoardData()); count > 0)
        slot->count = count;
    Refresh();
}

}  // namespace oxbrite::gt::maptool
