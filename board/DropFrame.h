#pragma once
// The sides a cell's drop direction turns into: where its piece falls to (down), where it is fed
// from (up), its left and right, and the two lower diagonals. Any other direction value gives Null.
#include "engine/core/Math.h"
#include "level/DropDirection.h"
#include "level/Side.h"

class DropFrame {
public:
    static Side Down(DropDirection dir);
    static Side Up(DropDirection dir);
    static Side Left(DropDirection dir);
    static Side Right(DropDirection dir);
    static Side DownLeft(DropDirection dir);
    static Side DownRight(DropDirection dir);
    // The world offset of distance units toward the up (or the down) side; zero for Null.
    static engine::Vector3 UpStep(DropDirection dir, float distance);
    static engine::Vector3 DownStep(DropDirection dir, float distance);
};
