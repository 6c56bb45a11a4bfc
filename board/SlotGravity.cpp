/*
 * Moves pieces down the board cell by cell. GravityReaction tries a straight fall first and the
 * two diagonal slides after it; both go through SetChip, which wakes the cells around. Slides also
 * need the shared shadow permission, which BoardShadow works out from the whole board and
 * Reshading spreads through the list of live cells. A cell that can do nothing goes still, and the
 * count of still cells lets WakeAround return early.
 */
#include "board/SlotGravity.h"

#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/GameMain.h"

namespace {
// Compared with a squared distance, so the piece must be within 1e-5 units of the cell.
constexpr float kRestEpsilon = 1e-10f;

bool CanTake(const Slot* target) {
    return target && target->gravity && !target->isPausingGravity && !target->GetChip();
}

// Every SlotGravity alive, so that the board-wide shading reaches them without a walk of the board's
// objects.
std::vector<SlotGravity*>& LiveCells() {
    static std::vector<SlotGravity*> cells;
    return cells;
}
}  // namespace

std::size_t SlotGravity::stillCells_ = 0;

SlotGravity::SlotGravity() : liveIndex_(LiveCells().size()) {
    LiveCells().push_back(this);
}

// The last live cell takes over the freed place, so removal needs no search: with A, B, C,
// deleting A leaves C, B and gives C index 0. Clearing the still state first keeps the shared
// count right.
SlotGravity::~SlotGravity() {
    SetStill(false);
    std::vector<SlotGravity*>& cells = LiveCells();
    SlotGravity* last = cells.back();
    cells[liveIndex_] = last;
    last->liveIndex_ = liveIndex_;
    cells.pop_back();
}

void SlotGravity::Awake() {
    slot = GetComponent<Slot>();
    slotForChip = GetComponent<SlotForChip>();
}

void SlotGravity::Recycle(Slot* cell, SlotForChip* holder) {
    slot = cell;
    slotForChip = holder;
    chip.reset();
    shadow = false;
    SetStill(false);
}

void SlotGravity::Start() {
    Shading();
}

// After a straight fall the loop comes round, finds this holder empty and returns true, so one
// call takes the piece down a single cell.
bool SlotGravity::GravityReaction() {
    bool moved = false;
    for (;;) {
        if (!GameMain::CanIGravity()) return moved;
        SlotForChip* holder = slotForChip.get();
        Slot* cell = slot.get();
        if (!holder || !cell) return moved;
        // Kept in the field because SlideTo reads the piece from there.
        chip = holder->GetChip();
        Chip* piece = chip.get();
        if (!piece || !piece->canMove) return moved;
        if ((cell->transform()->position() - piece->transform()->position()).sqrMagnitude() >= kRestEpsilon)
            return moved;
        if (Slot* down = cell->GetNearSlotDropDown(); CanTake(down)) {
            down->SetChip(piece);
            moved = true;
            continue;
        }
        if (cell->DropLock()) return moved;
        if (engine::Random::value() > 0.5f) {
            SlideLeft();
            SlideRight();
        } else {
            SlideRight();
            SlideLeft();
        }
        // Neither slide happened and neither side cell can take a piece at all (a slide kept back
        // only by what lies above a side cell can start without a change around this one): until
        // something around it changes, every step is this one.
        if (holder->GetChip() == piece && piece->parentSlot.get() == holder &&
            !CanTake(cell->GetNearSlotDropDownLeft()) && !CanTake(cell->GetNearSlotDropDownRight())) {
            // Only a step that drew the coin may go still, because StillStep draws one too; the
            // earlier returns draw none. Watching both transforms wakes the cell when either of
            // them changes.
            SetStill(true);
            cell->transform()->NotifyOnChange(this);
            piece->transform()->NotifyOnChange(this);
        }
        return moved;
    }
}

// The draw has the same condition as in GravityReaction, so the random sequence does not depend on
// whether a cell is still.
void SlotGravity::StillStep() {
    if (GameMain::CanIGravity()) engine::Random::value();
}

void SlotGravity::WakeAround(const Slot* cell) {
    const BoardManager* board = BoardManager::main.get();
    if (stillCells_ == 0 || !cell || !board) return;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy) {
            const int x = cell->x + dx, y = cell->y + dy;
            if (x < 0 || y < 0 || x >= MapData::MaxWidth || y >= MapData::MaxHeight) continue;
            const Slot* near = dx == 0 && dy == 0 ? cell : board->GetSlot(x, y);
            if (SlotGravity* g = near ? near->slotGravity.get() : nullptr) g->Wake();
        }
}

void SlotGravity::SlideTo(Slot* target) {
    Chip* piece = chip.get();
    if (!piece || !CanTake(target) || !target->GetShadow() || target->GetChipShadow()) return;
    target->SetChip(piece);
}

void SlotGravity::SlideLeft() {
    if (const Slot* cell = slot.get()) SlideTo(cell->GetNearSlotDropDownLeft());
}

void SlotGravity::SlideRight() {
    if (const Slot* cell = slot.get()) SlideTo(cell->GetNearSlotDropDownRight());
}

void SlotGravity::Shading() {
    shadow = BoardShadow();
}

// One cell is enough to permit slides everywhere: a missing one, one without gravity, one with no
// upper neighbour or a paused one. An unblocked teleport target ends its column before these
// tests, so it and the cells of higher y there are not considered.
bool SlotGravity::BoardShadow() {
    BoardManager* board = BoardManager::main.get();
    if (!board) return false;
    for (int x = 0; x < MapData::MaxWidth; ++x) {
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            const auto found = board->slots.find(y + x * MapData::MaxWidth);
            const Slot* cell = found == board->slots.end() ? nullptr : found->second.get();
            if (cell && !cell->GetBlock() && cell->teleportTarget) break;
            if (!cell || !cell->gravity || !cell->GetNearSlotDropUp() || cell->isPausingGravity) return true;
        }
    }
    return false;
}

void SlotGravity::Reshading() {
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) return;
    // The permission does not depend on the cell: every cell under the group, inactive ones too, gets it.
    const bool value = BoardShadow();
    const engine::Transform* root = group->transform();
    // The list is not limited to this board, so each cell's place under the group is checked.
    for (SlotGravity* cell : LiveCells())
        if (!cell->IsDestroying() && cell->transform()->IsChildOf(root)) cell->shadow = value;
}
