#pragma once
// The editor's mode menu: the bring-down probabilities with their stacked bar and the number of
// bring-down objects kept on show, the obstacle-throw weights of a RescueVS opponent, the digging
// direction, and the board lists of road and digging levels (several boards each).
#include <array>
#include <string>
#include <vector>

#include "editor/ProbabilityGraph.h"
#include "engine/core/Component.h"
#include "level/MapData.h"

namespace oxbrite::gt::maptool {

class MapToolMainMenuMode : public engine::Component {
public:
    static constexpr int MaxBossThrowBlockCount = MapData::MaxBossThrowBlockCount;
    static constexpr int kBringDownKinds = MapData::MaxKindOfBringDown;

    void Start() override;
    void Reset();

    // Bring-down probabilities, as the drop menu's colours.
    void ModeBringDownRefresh();
    void CalculateBringDownGraph();
    bool OnChangedInputText(int index, const std::string& text);
    void OnPressControlProbButton(const std::string& buttonName);
    void SetBringDownKeepShowObject(int keepShowObjectCount);
    // An unreadable text keeps 0 objects on show.
    void OnValueChangeBringDownKeepShowObject(const std::string& value);

    // Obstacle-throw weights (no sum).
    void RefreshBossThrowObs();
    bool OnChangedBossThrowProbInputText(int index, const std::string& text);

    // Digging direction 1 to 4.
    void SetDiggingDirection(int direction);
    void OnValueChangedDiggingDirection(int index, bool on);

    // Board lists: entries "{gid} - {board}"; choosing one rebuilds the grid on it.
    void ResetSubLevelList(int maxSize);
    void OnSelectDropDownSubLevel(int index);
    void OnPressButtonNewSubLevel();
    void OnPressButtonPrevSubLevel();
    void OnPressButtonNextSubLevel();
    void OnPressButtonRemoveSubLevel();
    void ResetSubLevelListDiggingMode(int maxSize) { ResetSubLevelList(maxSize); }
    void OnSelectDropDownSubLevelDiggingMode(int index) { OnSelectDropDownSubLevel(index); }
    void OnPressButtonNewSubLevelDiggingMode() { OnPressButtonNewSubLevel(); }
    void OnPressButtonPrevSubLevelDiggingMode() { OnPressButtonPrevSubLevel(); }
    void OnPressButtonNextSubLevelDiggingMode() { OnPressButtonNextSubLevel(); }
    void OnPressButtonRemoveSubLevelDiggingMode() { OnPressButtonRemoveSubLevel(); }

    const ProbabilityGraph& BringDownGraph() const { return bringDownGraph_; }
    const std::array<std::string, kBringDownKinds>& BringDownTexts() const { return bringDownTexts_; }
    const std::string& KeepShowText() const { return keepShowText_; }
    const std::array<std::string, MaxBossThrowBlockCount>& BossThrowTexts() const { return bossThrowTexts_; }
    int DiggingDirectionShown() const { return diggingDirectionShown_; }
    const std::vector<std::string>& SubLevels() const { return subLevels_; }
    int SubLevelPosition() const { return subLevelPosition_; }

private:
    ProbabilityGraph bringDownGraph_;
    std::array<std::string, kBringDownKinds> bringDownTexts_;
    std::string keepShowText_;
    std::array<std::string, MaxBossThrowBlockCount> bossThrowTexts_;
    int diggingDirectionShown_ = 0;
    std::vector<std::string> subLevels_;
    int subLevelPosition_ = 0;
};

}  // namespace oxbrite::gt::maptool
