/*
 * Edits the mode settings of the open level and the choice of its current board. Bring-down
 * percents, throw weights and the digging direction are stored in the level, and the refresh
 * methods copy the first two into the shown texts. Choosing, adding and stepping boards meet in
 * OnSelectDropDownSubLevel, which moves the level's current board index and then rebuilds the
 * grid; removal goes through ResetSubLevelList instead.
 */
#include "editor/MapToolMainMenuMode.h"

#include <algorithm>

#include "editor/EditorInput.h"
#include "editor/MapToolManager.h"
#include "engine/io/Format.h"

namespace oxbrite::gt::maptool {
namespace {
void RebuildGrid() {
    if (MapToolManager* manager = MapToolManager::Instance()) manager->ResetCurrentBoardData();
}
}  // namespace

void MapToolMainMenuMode::Start() {
    Reset();
    if (MapData::main) SetDiggingDirection(MapData::main->diggingScrollDirection);
}

void MapToolMainMenuMode::Reset() {
    ModeBringDownRefresh();
    RefreshBossThrowObs();
}

void MapToolMainMenuMode::ModeBringDownRefresh() {
    if (!MapData::main) return;
    for (int i = 0; i < kBringDownKinds; ++i)
        bringDownTexts_[static_cast<std::size_t>(i)] =
            std::to_string(MapData::main->dropBringDownProb[static_cast<std::size_t>(i)]);
    SetBringDownKeepShowObject(MapData::main->keepShowBringDownObjectCount);
    CalculateBringDownGraph();
}

void MapToolMainMenuMode::CalculateBringDownGraph() {
    if (MapData::main) bringDownGraph_.Calculate(MapData::main->dropBringDownProb);
}

bool MapToolMainMenuMode::OnChangedInputText(int index, const std::string& text) {
    if (!MapData::main || !SetPercentAt(MapData::main->dropBringDownProb, index, text)) return false;
    ModeBringDownRefresh();
    return true;
}

void MapToolMainMenuMode::OnPressControlProbButton(const std::string& buttonName) {
    const auto button = ReadStepButton(buttonName);
    if (!MapData::main || !button || button->index >= kBringDownKinds) return;
    int& value = MapData::main->dropBringDownProb[static_cast<std::size_t>(button->index)];
    value = std::clamp(value + button->step, 0, 100);
    ModeBringDownRefresh();
}

void MapToolMainMenuMode::SetBringDownKeepShowObject(int keepShowObjectCount) {
    keepShowText_ = std::to_string(keepShowObjectCount);
}

void MapToolMainMenuMode::OnValueChangeBringDownKeepShowObject(const std::string& value) {
    if (!MapData::main) return;
    // The stored number is written back to the input, so unreadable text turns into a visible 0.
    MapData::main->keepShowBringDownObjectCount = ReadWholeNumber(value).value_or(0);
    SetBringDownKeepShowObject(MapData::main->keepShowBringDownObjectCount);
}

void MapToolMainMenuMode::RefreshBossThrowObs() {
    if (!MapData::main) return;
    for (int i = 0; i < MaxBossThrowBlockCount; ++i)
        bossThrowTexts_[static_cast<std::size_t>(i)] =
            std::to_string(MapData::main->bossThrowObsProbs[static_cast<std::size_t>(i)]);
}

bool MapToolMainMenuMode::OnChangedBossThrowProbInputText(int index, const std::string& text) {
    if (!MapData::main || !SetPercentAt(MapData::main->bossThrowObsProbs, index, text)) return false;
    RefreshBossThrowObs();
    return true;
}

void MapToolMainMenuMode::SetDiggingDirection(int direction) {
    // Changes the shown direction only, not the level; a value outside 1 to 4 keeps the one shown
    // before.
    if (direction >= 1 && direction <= 4) diggingDirectionShown_ = direction;
}

void MapToolMainMenuMode::OnValueChangedDiggingDirection(int index, bool on) {
    // The off event of a switch is dropped, so only the switch turned on writes the level.
    if (!on || index < 1 || index > 4 || !MapData::main) return;
    MapData::main->diggingScrollDirection = index;
    diggingDirectionShown_ = index;
}

// Rebuilds the names from board 1 and makes the first board current: with gid 12 and maxSize 2 the
// list is "12 - 1", "12 - 2". The grid is not rebuilt here; that is left to the caller.
void MapToolMainMenuMode::ResetSubLevelList(int maxSize) {
    subLevels_.clear();
    const int gid = MapData::main ? MapData::main->gid : 0;
    for (int board = 1; board <= maxSize; ++board) subLevels_.push_back(engine::Format("{0} - {1}", gid, board));
    if (MapData::main) MapData::main->currentBoardDataIndex = 0;
    subLevelPosition_ = 0;
}

void MapToolMainMenuMode::OnSelectDropDownSubLevel(int index) {
    // This check also stops the previous and next buttons at the ends: at position 0, previous
    // asks for -1 and nothing happens.
    if (!MapData::main || index < 0 || index >= MapData::main->SubMapCount()) return;
    subLevelPosition_ = index;
    // The list position is set even for the board already current, but the grid is not rebuilt for
    // it.
    if (index == MapData::main->currentBoardDataIndex) return;
    MapData::main->currentBoardDataIndex = index;
    RebuildGrid();
}

void MapToolMainMenuMode::OnPressButtonNewSubLevel() {
    if (!MapData::main || MapData::main->SubMapCount() >= MapData::MaxSubMapCount) return;
    MapData::main->AddNewSubMap();
    subLevels_.push_back(engine::Format("{0} - {1}", MapData::main->gid, MapData::main->SubMapCount()));
    OnSelectDropDownSubLevel(MapData::main->SubMapCount() - 1);
}

void MapToolMainMenuMode::OnPressButtonPrevSubLevel() {
    OnSelectDropDownSubLevel(subLevelPosition_ - 1);
}

void MapToolMainMenuMode::OnPressButtonNextSubLevel() {
    OnSelectDropDownSubLevel(subLevelPosition_ + 1);
}

void MapToolMainMenuMode::OnPressButtonRemoveSubLevel() {
    if (!MapData::main) return;
    MapData::main->RemoveSubMap(MapData::main->currentBoardDataIndex);
    // After the removal the list is numbered anew and board index 0 becomes current, so the grid
    // rebuild must come last.
    ResetSubLevelList(MapData::main->SubMapCount());
    RebuildGrid();
}

}  // namespace oxbrite::gt::maptool
