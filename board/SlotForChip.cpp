/*
 * Binds a piece to a cell and measures the match it makes there. SetChip takes the piece out of
 * its former holder, links it to this one, records both cells in the board model and wakes the
 * fall around both. MatchAnaliz counts equal pieces in four directions through CountRun, and
 * MatchOf turns the counts into a solution, so a caller with counts of its own can use MatchOf
 * alone.
 */
#include "board/SlotForChip.h"

#include "board/BoardManager.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "pieces/Chip.h"

namespace {
MapBoardData* Model() {
    BoardManager* board = BoardManager::main.get();
    return board ? board->boardData : nullptr;
}
}  // namespace

void SlotForChip::Awake() {
    slot = GetComponent<Slot>();
}

void SlotForChip::Recycle(Slot* cell) {
    chip.reset();
    MatchRunGrid::PiecesChanged();
    slot = cell;
}

Chip* SlotForChip::GetChip() const {
    return chip.get();
}

Slot* SlotForChip::Item(Side side) const {
    const Slot* s = slot.get();
    return s ? s->Item(side) : nullptr;
}

int SlotForChip::GridValue(const Chip* c) {
    return c->chipType == ChipType::BringDown ? 2 : c->id;
}

// A null piece changes nothing, so a cell cannot be emptied through this call.
void SlotForChip::SetChip(Chip* c) {
    if (!c) return;
    MatchRunGrid::PiecesChanged();
    c->WakeUp();
    if (Chip* old = chip.get(); old && old != c) {
        old->parentSlot.reset();
        old->WakeUp();
    }
    chip = c;
    if (c->transform()->parent()) c->transform()->SetParent(transform());
    SlotForChip* other = c->parentSlot.get();
    // The former holder is cleared only while it still holds this very piece, so an outdated link
    // cannot wipe another piece there. Setting a piece again on its own holder skips this block.
    if (other && other != this && other->chip.get() == c) {
        other->chip.reset();
        SlotGravity::WakeAround(other->slot.get());
        if (const Slot* s = other->slot.get())
            if (MapBoardData* model = Model()) model->chips[s->x][s->y] = -1;
    }
    c->parentSlot = this;
    SlotGravity::WakeAround(slot.get());
    if (const Slot* s = slot.get())
        if (MapBoardData* model = Model()) model->chips[s->x][s->y] = GridValue(c);
}

// Counting starts one step away, so the cell's own piece is left out, and ends at the board edge,
// a missing piece or another colour. With colours 3 3 [3] 5 in a row, the left count is 2 and the
// right count 0. potential is added to, not reset, which lets both directions of a line share one
// sum.
int SlotForChip::CountRun(int dx, int dy, int color, int& potential, const MatchRunGrid* runs) const {
    const Slot* s = slot.get();
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = Model();
    if (!s || !board || !model) return 0;
    int count = 0;
    for (int cx = s->x + dx, cy = s->y + dy; cx >= 0 && cx < model->width && cy >= 0 && cy < model->height;
         cx += dx, cy += dy) {
        const Chip* piece = runs ? runs->PieceAt(cx, cy) : MatchRunGrid::RunPiece(*board, cx, cy);
        if (!piece || piece->id != color) break;
        ++count;
        potential += piece->GetPotential();
    }
    return count;
}

std::optional<GameMain::Solution> SlotForChip::MatchAnaliz(bool cpuAI, const MatchRunGrid* runs) const {
    const Chip* own = chip.get();
    const Slot* s = slot.get();
    if (!own || !s || !own->IsMatchable() || own->isMuteki) return std::nullopt;
    Runs counted;
    counted.posH = CountRun(1, 0, own->id, counted.potentialH, runs);
    counted.negH = CountRun(-1, 0, own->id, counted.potentialH, runs);
    counted.posV = CountRun(0, 1, own->id, counted.potentialV, runs);
    counted.negV = CountRun(0, -1, own->id, counted.potentialV, runs);
    return MatchOf(*s, own->id, own->GetPotential(), counted, cpuAI);
}

// A line needs two neighbours besides the cell itself. With negH 2, posH 1, negV 1 and posV 0,
// lenH is 3 and lenV is 1: only h is set, count is 1 + 3 = 4, and the single vertical neighbour
// adds nothing to count or potential.
std::optional<GameMain::Solution> SlotForChip::MatchOf(const Slot& cell, int color, int ownPotential, const Runs& runs,
                                                       bool cpuAI) {
    const int lenH = runs.negH + runs.posH, lenV = runs.negV + runs.posV;
    if (lenH < 2 && lenV < 2) return std::nullopt;

    GameMain::Solution solution;
    solution.h = lenH >= 2;
    solution.v = lenV >= 2;
    solution.x = cell.x;
    solution.y = cell.y;
    solution.count = 1 + (solution.v ? lenV : 0) + (solution.h ? lenH : 0);
    solution.color = color;
    solution.negH = runs.negH;
    solution.negV = runs.negV;
    solution.posH = runs.posH;
    solution.posV = runs.posV;
    solution.potential = (solution.v ? runs.potentialV : 0) + (solution.h ? runs.potentialH : 0) + ownPotential;
    // The lengths leave out the cell's own piece, so 3 means a line of four and 4 a line of five.
    for (int length : {lenH, lenV}) {
        if (length == 3) ++solution.itemBlock41Count;
        if (length >= 4) ++solution.itemBlock51Count;
    }
    if (solution.h && solution.v) solution.itemBlock33Count = 1;

    if (cpuAI) {
        BoardManager* board = BoardManager::main.get();
        const MapBoardData* model = Model();
        // A position where the board has no cell counts as one without rock candy.
        auto visit = [&](int cx, int cy) {
            const Slot* near = board ? board->GetSlot(cx, cy) : nullptr;
            if (near && near->IsExistRockCandy()) {
                ++solution.aiBackStoneCount;
                return;
            }
            ++solution.aiBackStoneNullCount;
            if (model && model->rescueGinerManSize[cx][cy] != RescueGingerManSize::Null)
                ++solution.aiBackStoneIncludeRescueGingerManCount;
        };
        if (solution.h)
            for (int cx = cell.x - runs.negH; cx <= cell.x + runs.posH; ++cx) visit(cx, cell.y);
        if (solution.v)
            for (int cy = cell.y - runs.negV; cy <= cell.y + runs.posV; ++cy) visit(cell.x, cy);
    }
    return solution;
}
