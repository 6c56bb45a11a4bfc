#pragma once
// Base of the counter labels: after all other updates of a frame each writes its text to the UI
// text and the mesh text of its object (either may be missing), only when the text changed.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
class TextMesh;
}  // namespace engine

class UpdateCounterBase : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    engine::Ref<engine::TextMesh> _text;

    void Awake() override;

protected:
    void Write(const std::string& value);
};
