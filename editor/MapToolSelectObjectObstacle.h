#pragma once
// The obstacle palette: choosing the pastry bag opens its two parameter inputs, choosing the
// digging block, the number chocolate or the soda drink opens the list of its kinds; a second
// choice of the same item closes it, any other item closes them all.
#include <array>
#include <string>

#include "editor/MapToolSelectObject.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace oxbrite::gt::maptool {

class MapToolSelectObjectObstacle : public MapToolSelectObject {
public:
    void OnEnable() override;
    void SelectItem(engine::GameObject* item) override;
    void SetSubList(const std::string& obsKey);

    // The pastry bag's two parameters: shown, read by nothing.
    engine::Ref<engine::GameObject> MapToolSubParamList;
    std::array<engine::Ref<engine::Text>, 2> TextTitleParams;
    std::array<engine::Ref<engine::InputField>, 2> InputFieldParams;
    engine::Ref<engine::GameObject> ListCement;
    engine::Ref<engine::GameObject> ListNumberChocolate;
    engine::Ref<engine::GameObject> ListSpriteDrink;
};

}  // namespace oxbrite::gt::maptool
