#pragma once
// One weight input of a special generator row, named by its special-drop code.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class InputField;
}

namespace oxbrite::gt::maptool {

class GeneratorSpecialDropItems : public engine::Component {
public:
    void Start() override;
    // Hands the finished text to the row two levels up.
    void OnEndEdit(const std::string& text);

    engine::Ref<engine::InputField> input;
};

}  // namespace oxbrite::gt::maptool
