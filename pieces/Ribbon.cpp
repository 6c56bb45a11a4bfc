#include "pieces/Ribbon.h"

void Ribbon::BlockCrush(int, int) {}
