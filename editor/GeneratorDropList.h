#pragma once
// One row of the plain generator menu: the generator's number and the pictures of its seven
// drop entries, each a button that chooses the entry.
#include <array>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/MapDataGeneratorDrop.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolGeneratorMenu;

class GeneratorDropList : public engine::Component {
public:
    // Highlights the row's generator and chooses the entry.
    void OnPressSelectDropBlockButton(int dropIndex);
    // The entry shows the code's picture; a random piece ("RA") shows none.
    void SetBlock(int index, std::shared_ptr<engine::Sprite> sprite, const std::string& block);
    void SetGeneratorNo(int number);

    int generatorNo = 0;
    engine::Ref<engine::Text> TextGeneratorIndex;
    std::array<engine::Ref<engine::Image>, MapDataGeneratorDrop::MaxDropList> ImageDropBlocks;
    engine::Ref<MapToolGeneratorMenu> menu;
};

}  // namespace oxbrite::gt::maptool
