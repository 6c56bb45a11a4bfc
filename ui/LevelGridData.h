#pragma once
// One entry of the lobby's level grid.
namespace Olmo::UIModule {

class LevelGridData {
public:
    int Level = 1;
    bool operator==(const LevelGridData&) const = default;
};

}  // namespace Olmo::UIModule
