#pragma once
// The collect-goal menu: four goal slots of the open level, each a goal code and a count. A slot
// is chosen by its switch and takes a code from the list of goal-code buttons; counts are typed,
// stepped, or counted on the current board.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuCollect : public engine::Component {
public:
    static constexpr int kSlots = MapData::MaxCollect;

    void Start() override;
    void Refresh();
    void Reset();
    void OnChangedToggleBlocks(int index, bool on);
    // A goal-code button pressed for the chosen slot: "X" empties it; with the left Shift key held
    // the code's search page opens instead.
    void OnPressSelectBlock(const std::string& buttonName);
    // A count typed for the slot: a whole number is taken on a slot with a code (false and the
    // count kept otherwise).
    bool OnChangedInputText(int index, const std::string& text);
    void OnPressControlCountButton(const std::string& buttonName);
    // The slot's goal counted on the current board; a count of 0 changes nothing.
    void OnPressCollectAutoSet(int index);
    // How many cells of the board the goal kind counts; 0 for a kind not counted on cells.
    static int CountOnBoard(const std::string& code, const MapBoardData& board);

    int selectedBlockIndex = -1;
    bool CodeListShown() const { return codeListShown_; }
    bool FootprintListShown() const { return footprintListShown_; }
    const std::array<std::string, kSlots>& InputTexts() const { return inputTexts_; }
    // Per slot: no picture (empty code), or its opacity (0.2 for a count of 0).
    const std::array<float, kSlots>& PictureAlphas() const { return pictureAlphas_; }

private:
    void ShowLists(bool codes, bool footprints);

    bool codeListShown_ = false;
    bool footprintListShown_ = false;
    std::array<std::string, kSlots> inputTexts_;
    std::array<float, kSlots> pictureAlphas_{};
};

}  // namespace oxbrite::gt::maptool
