#include "pieces/CandyFactory.h"

void CandyFactory::Initialize() {
    StopSlotGravity();
}

void CandyFactory::BlockCrush(int, int) {}

void CandyFactory::SpewCandyByBooster(Booster::BoosterType) {}
