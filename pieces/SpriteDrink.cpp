#include "pieces/SpriteDrink.h"

void SpriteDrink::Initialize() {
    StopSlotGravity();
}

void SpriteDrink::Initialize(int id, int level) {
    Initialize();
    DrinkID = id;
    Level = level + 1;
    blockType = static_cast<IBlockType>(static_cast<int>(IBlockType::SpriteDrink_1_HP1) + 3 * id + level);
}

void SpriteDrink::BlockCrush(int, int) {}

void SpriteDrink::CrushByForce() {}
