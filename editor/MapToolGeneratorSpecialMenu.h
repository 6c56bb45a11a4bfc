#pragma once
// The special generator menu: one row per numbered special generator of the shown board, each
// with a weight input per special-drop code, listed in the order the board records number them.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/SpecialDropCodes.h"

namespace engine {
class GameObject;
}

namespace oxbrite::gt::maptool {

class GeneratorSpecialDropList;

class MapToolGeneratorSpecialMenu : public engine::Component {
public:
    static constexpr const auto& blockListNames = SpecialDropCodes::names;

    // The row of a special-drop code, -1 for a code outside the table.
    static int GetGeneratorSpecialBlockIndex(std::string_view code) { return SpecialDropCodes::IndexOf(code); }

    // The special list of the generator numbered generatorIndex gets (blockName, prob) at the
    // code's row; a name outside the table changes nothing.
    void SetProb(int generatorIndex, const std::string& blockName, int prob);
    void Reset();
    void AddGenerator();
    void RemoveGenerator(int generatorIndex);
    void RefreshGenerator();
    // Row generatorIndex (from 0) shows the weights of the cell's special list.
    void RefreshFromMapData(int slotX, int slotY, int generatorIndex);

    std::vector<engine::Ref<GeneratorSpecialDropList>> listGeneratorSpecialDropList;
    engine::Ref<engine::GameObject> ObjGeneratorListContent;
    // The template of one row.
    std::string PrefabGeneratorList;
};

}  // namespace oxbrite::gt::maptool
