#pragma once
// The number chocolate block: waits until its number comes, then turns into its piece.
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class NumberChocolateBlock : public BlockInterface {
public:
    // The colour of the piece it becomes.
    int colorID = 4;
    // Its activation number, 1 to 9.
    int inOrder = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Scene data: one sprite per activation number.
    std::array<std::shared_ptr<engine::Sprite>, 9> deactiveBlockSprites{};

    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    // The builder's set-up: the colour and the activation number.
    void Initialize(int id, int inOrder);
    // Ignores every hit.
    void BlockCrush(int, int) override {}
    // Turns into its piece when its own number is n; with no piece to spawn it logs an error and
    // stays.
    void ActiveNumberChocolate(int n);
    // The common start step, then the sprite of its number.
    void Start() override;
};
