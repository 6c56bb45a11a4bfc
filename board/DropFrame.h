#pragma once
// The sides a cell's drop direction turns into: where its piece falls to (down), where it is fed
// from (up), its left and right, and the two lower diagonals. Any other direction value gives Null.
#include "board/DropDirection.h"
#include "board/Side.h"

class DropFrame {
public:
    static Side Down(DropDirection dir);
    static Side Up(DropDirection dir);
    static Side Left(DropDirection dir);
    static Side Right(DropDirection dir);
    static Side DownLeft(DropDirection dir);
    static Side DownRight(DropDirection dir);
};
