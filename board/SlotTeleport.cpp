/*
 * Sends a piece resting on its cell to another cell. Initialize turns targetID into that cell and
 * marks it as a teleport target, which SlotGravity reads for the slide permission; Update hands
 * the move to AnimationAssistant, waiting at least delay between two moves.
 */
#include "board/SlotTeleport.h"

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

void SlotTeleport::Start() {
    slot = GetComponent<Slot>();
    Initialize();
}

void SlotTeleport::Initialize() {
    const int2 cell = ConvertIDtoPosition(targetID);
    BoardManager* board = BoardManager::main.get();
    target = board ? board->GetSlot(cell.x, cell.y) : nullptr;
    if (Slot* t = target.get()) t->teleportTarget = true;
}

int2 SlotTeleport::ConvertIDtoPosition(int id) {
    // Floor division, so that number 0 and below address no cell of the board.
    const int n = id - 1;
    // Number 1 is cell (0, 0) and 14 is (1, 1); 0 gives n = -1, so row -1 and column 11.
    const int row = n >= 0 ? n / 12 : -((-n + 11) / 12);
    return {n - 12 * row, row};
}

void SlotTeleport::Update() {
    Slot* own = slot.get();
    Slot* to = target.get();
    if (!own || !to || !GameMain::CanIGravity()) return;
    Chip* piece = own->GetChip();
    if (!piece || !piece->canMove || to->GetChip() || own->GetBlock()) return;
    if ((own->transform()->position() - piece->transform()->position()).sqrMagnitude() >= 1e-10f) return;
    if (engine::Time::time() < lastTime + delay) return;
    lastTime = engine::Time::time();
    if (AnimationAssistant* animation = AnimationAssistant::main.get()) animation->TeleportChip(piece, to);
}
