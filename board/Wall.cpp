/*
 * Puts one wall segment into effect by marking blocked sides on the slots around it, once the
 * board and its data are there.
 */
#include "board/Wall.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"

namespace {
void SetWallOf(Slot* slot, Side side) {
    // Diagonal neighbours are not covered by the check in Initialize and may be absent.
    if (slot) slot->SetWall(side);
}
}  // namespace

void Wall::Initialize() {
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    const int x2 = h ? x : x + 1, y2 = h ? y + 1 : y;
    if (!model || !model->GetSlot(x, y) || !model->GetSlot(x2, y2)) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // For x = 2, y = 3 this marks (2,4) Bottom, (2,3) Top, (1,4) BottomRight and (3,4) BottomLeft.
    if (h) {
        SetWallOf(board->GetNearSlot(x, y, Side::Top), Side::Bottom);
        SetWallOf(board->GetSlot(x, y), Side::Top);
        SetWallOf(board->GetNearSlot(x, y, Side::TopLeft), Side::BottomRight);
        SetWallOf(board->GetNearSlot(x, y, Side::TopRight), Side::BottomLeft);
    } else {
        SetWallOf(board->GetNearSlot(x, y, Side::Right), Side::Left);
        SetWallOf(board->GetSlot(x, y), Side::Right);
        SetWallOf(board->GetNearSlot(x, y, Side::Top), Side::BottomRight);
        SetWallOf(board->GetNearSlot(x, y, Side::Bottom), Side::TopRight);
    }
}
