#include "pieces/NumberChocolateBlock.h"

void NumberChocolateBlock::Initialize() {
    StopSlotGravity();
}

void NumberChocolateBlock::Initialize(int id, int order) {
    Initialize();
    colorID = id;
    inOrder = order;
    blockType = static_cast<IBlockType>(static_cast<int>(IBlockType::NumberChocolate_1) + id);
}

void NumberChocolateBlock::ActiveNumberChocolate(int) {}
