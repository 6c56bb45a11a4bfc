/*
 * Edits the drop percents of the current board and mirrors them in the menu. Typed and stepped
 * changes write the board's array first, then Refresh rebuilds texts, opacities and the bar from
 * it, so the menu holds copies only.
 */
#include "editor/MapToolMainMenuDrop.h"

#include <algorithm>

#include "editor/EditorInput.h"
#include "level/MapBoardData.h"

namespace oxbrite::gt::maptool {
namespace {
// Looked up afresh on each call, because choosing another board changes which one is current; null
// without a level.
MapBoardData* Board() {
    return MapData::main ? &MapData::main->CurrentMapBoardData() : nullptr;
}
}  // namespace

void MapToolMainMenuDrop::Refresh() {
    const MapBoardData* board = Board();
    if (!board) return;
    for (int i = 0; i < kColors; ++i) {
        const int value = board->dropBlockProb[static_cast<std::size_t>(i)];
        inputTexts_[static_cast<std::size_t>(i)] = std::to_string(value);
        pictureAlphas_[static_cast<std::size_t>(i)] = value != 0 ? 1.0f : 0.2f;
    }
    CalculateGraph();
}

void MapToolMainMenuDrop::CalculateGraph() {
    if (const MapBoardData* board = Board()) graph_.Calculate(board->dropBlockProb);
}

bool MapToolMainMenuDrop::OnChangedInputText(int index, const std::string& text) {
    MapBoardData* board = Board();
    if (!board || !SetPercentAt(board->dropBlockProb, index, text)) return false;
    Refresh();
    return true;
}

void MapToolMainMenuDrop::OnPressControlProbButton(const std::string& buttonName) {
    MapBoardData* board = Board();
    const auto button = ReadStepButton(buttonName);
    if (!board || !button || button->index >= kColors) return;
    int& value = board->dropBlockProb[static_cast<std::size_t>(button->index)];
    // Held within 0 to 100: a plus press at 100 leaves 100.
    value = std::clamp(value + button->step, 0, 100);
    Refresh();
}

}  // namespace oxbrite::gt::maptool
