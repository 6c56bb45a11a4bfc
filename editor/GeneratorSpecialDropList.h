#pragma once
// One row of the special generator menu: the generator's number, a weight input per
// special-drop code (items named by their code) and the total, white at exactly 100.
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

namespace oxbrite::gt::maptool {

class GeneratorSpecialDropItems;
class MapToolGeneratorSpecialMenu;

class GeneratorSpecialDropList : public engine::Component {
public:
    // An item's input was finished: its weight goes to the model (0 when unreadable).
    void OnChangeItemsProb(const std::string& objName, const std::string& strProb);
    void RefreshTotalProb();
    // The item of the code shows prob.
    void SetBlock(const std::string& block, int prob);
    void CheckValidDicItems();
    void SetGeneratorNo(int number);

    int generatorNo = 0;
    engine::Ref<engine::Text> TextGeneratorIndex;
    std::map<std::string, engine::Ref<GeneratorSpecialDropItems>> dicItems;
    engine::Ref<engine::Text> TextTotalProb;
    engine::Ref<MapToolGeneratorSpecialMenu> menu;
};

}  // namespace oxbrite::gt::maptool
