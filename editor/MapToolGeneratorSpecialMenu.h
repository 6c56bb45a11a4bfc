#pragma once
// The special generator menu: one row per numbered special generator of the shown board, each
// with a weight input per special-drop code. Its fixed table of the 27 special-drop codes is
// shared with the board reader, which numbers special-drop rows by it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

namespace oxbrite::gt::maptool {

class GeneratorSpecialDropList;

class MapToolGeneratorSpecialMenu : public engine::Component {
public:
    static constexpr std::array<std::string_view, 27> blockListNames{
        "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
        "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

    // The row of a special-drop code, -1 for a code outside the table.
    static int GetGeneratorSpecialBlockIndex(std::string_view code) {
        for (std::size_t i = 0; i < blockListNames.size(); ++i)
            if (blockListNames[i] == code) return static_cast<int>(i);
        return -1;
    }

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
