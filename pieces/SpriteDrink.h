#pragma once
// The carbonated drink: one to three hit points, taken only by crushes of its own colour.
#include <array>
#include <memory>

#include "engine/core/Object.h"
#include "pieces/BlockInterface.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class SpriteDrink : public BlockInterface {
public:
    // Colour 0 to 5.
    int DrinkID = 1;
    // Remaining hit points, 1 to 3.
    int Level = 1;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    // Scene data: one sprite per remaining hit point.
    std::array<std::shared_ptr<engine::Sprite>, 3> levelSprites{};
    int eventCountBorn = 0;

    // A hammer would be spent for nothing: the drink counts only hits of its own colour.
    bool EnableBoosterHammer() const override { return false; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return true; }
    bool CanBeCrushedByNearSlot() const override { return true; }
    void Initialize() override;
    // The builder's set-up: colour id and level 0 to 2 (one to three hit points).
    void Initialize(int id, int level);
    void BlockCrush(int fromCrushId, int subId) override;
    // One hit without the event guard and the colour test.
    void CrushByForce();
    // The common start step, then the sprite of the remaining hit points.
    void Start() override;

protected:
    bool CoversRescueFigure() const override { return true; }

private:
    // One hit point off: the drink goes at 0, otherwise its sprite and kind follow the points.
    void Hit();
    IBlockType KindOf(int hitPoints) const;
    void ShowLevel();
};
