#pragma once
// The plain generator menu: one row per numbered generator of the shown board, and the chip
// codes a chosen drop entry can take (buttons named by their code, or the digit keys 1 to 6 for
// the plain pieces of those colours).
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace oxbrite::gt::maptool {

class GeneratorDropList;

class MapToolGeneratorMenu : public engine::Component {
public:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnPressSelectGeneratorDropList(GeneratorDropList* dropList, int index);
    void OnPressSelectBlock(engine::GameObject* button);
    void OnKeyPressSelectBlock(const std::string& code);
    void Reset();
    void AddGenerator();
    void RemoveGenerator(int generatorIndex);
    void RefreshGenerator();
    // Row generatorIndex (from 0) shows the drop list of the cell.
    void RefreshFromMapData(int slotX, int slotY, int generatorIndex);

    std::vector<engine::Ref<GeneratorDropList>> listGeneratorDropList;
    engine::Ref<engine::GameObject> ObjGeneratorListContent;
    // The template of one row.
    std::string PrefabGeneratorList;
    engine::Ref<engine::GameObject> ObjBlockListContent;
    engine::Ref<GeneratorDropList> SelectedGeneratorDropList;
    int SelectedGeneratorDropListIndex = -1;

private:
    // Writes the code into the chosen entry, in the row and in the board model.
    void WriteSelected(const std::string& code, std::shared_ptr<engine::Sprite> sprite);
};

}  // namespace oxbrite::gt::maptool
