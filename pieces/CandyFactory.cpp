#include "pieces/CandyFactory.h"

void CandyFactory::SpewCandyByBooster(Booster::BoosterType) {}
