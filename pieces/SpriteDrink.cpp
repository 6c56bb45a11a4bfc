#include "pieces/SpriteDrink.h"

void SpriteDrink::CrushByForce() {}
