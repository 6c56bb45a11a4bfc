#include "pieces/Pocket.h"

void Pocket::Awake() {
    BlockInterface::Awake();
    blockType = IBlockType::Pocket;
}

void Pocket::Initialize() {
    StopSlotGravity();
}

void Pocket::GoalIn(Side) {}
