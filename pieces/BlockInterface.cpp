#include "pieces/BlockInterface.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "level/MapBoardData.h"

void BlockInterface::BlockCrush(int, int) {}

void BlockInterface::Crush() {
    destroying = true;
    Slot* s = slot.get();
    BoardManager* board = BoardManager::main.get();
    if (s && board && board->boardData) board->boardData->blocks[s->x][s->y] = IBlockType::None;
}
