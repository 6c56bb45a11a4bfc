#pragma once
// A current number and a maximum drawn with digit sprites (entry n - 1 shows n).
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class InGameTextDepth : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> SpritesNumberFont;
    engine::Ref<engine::SpriteRenderer> SRCurrentNumber;
    engine::Ref<engine::SpriteRenderer> SRMaxNumber;

    // Numbers outside 1 to the number of digit sprites leave their renderer as it is.
    void SetNumber(int currentNumber, int maxNumber);
};
