#include "pieces/ConnectionObj.h"

void ConnectionObj::Initialize() {
    StopSlotGravity();
}
