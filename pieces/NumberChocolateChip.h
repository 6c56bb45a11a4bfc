#pragma once
// A coloured piece with a number, released by its obstacle when its number's turn comes.
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "pieces/Chip.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class NumberChocolateChip : public Chip {
public:
    int colorID = 4;
    // 1 to 9.
    int inOrder = 1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // 6 colours by 9 numbers, colour-major: entry colour * 9 + number - 1.
    std::array<std::shared_ptr<engine::Sprite>, 54> activeBlockSprites{};

    void Awake() override;
    void Initialize(int id, int inOrder);
    engine::Routine DestroyChipFunction() override;
};
