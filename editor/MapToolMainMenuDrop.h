#pragma once
// The drop menu: the percent of each piece colour among new random pieces of the current board,
// typed in or stepped by its minus and plus buttons, with the stacked bar of their sum.
#include <array>
#include <string>

#include "editor/ProbabilityGraph.h"
#include "engine/core/Component.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuDrop : public engine::Component {
public:
    static constexpr int kColors = MapData::MaxBlockColor;

    void Start() override { Refresh(); }
    void Reset() { Refresh(); }
    void Refresh();
    void CalculateGraph();
    // A percent typed for the colour; anything else is refused (false) and the value kept.
    bool OnChangedInputText(int index, const std::string& text);
    void OnPressControlProbButton(const std::string& buttonName);

    // What the menu shows: each colour's input and picture opacity, and the bar.
    const std::array<std::string, kColors>& InputTexts() const { return inputTexts_; }
    const std::array<float, kColors>& PictureAlphas() const { return pictureAlphas_; }
    const ProbabilityGraph& Graph() const { return graph_; }

private:
    std::array<std::string, kColors> inputTexts_;
    std::array<float, kColors> pictureAlphas_{};
    ProbabilityGraph graph_;
};

}  // namespace oxbrite::gt::maptool
