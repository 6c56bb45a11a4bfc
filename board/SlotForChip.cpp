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

void SlotForChip::SetChip(Chip* c) {
    if (!c) return;
    c->WakeUp();
    if (Chip* old = chip.get(); old && old != c) {
        old->parentSlot.reset();
        old->WakeUp();
    }
    chip = c;
    if (c->transform()->parent()) c->transform()->SetParent(transform());
    SlotForChip* other = c->parentSlot.get();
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
    int potentialH = 0, potentialV = 0;
    const int posH = CountRun(1, 0, own->id, potentialH, runs);
    const int negH = CountRun(-1, 0, own->id, potentialH, runs);
    const int posV = CountRun(0, 1, own->id, potentialV, runs);
    const int negV = CountRun(0, -1, own->id, potentialV, runs);
    const int lenH = negH + posH, lenV = negV + posV;
    if (lenH < 2 && lenV < 2) return std::nullopt;

    GameMain::Solution solution;
    solution.h = lenH >= 2;
    solution.v = lenV >= 2;
    solution.x = s->x;
    solution.y = s->y;
    solution.count = 1 + (solution.v ? lenV : 0) + (solution.h ? lenH : 0);
    solution.color = own->id;
    solution.negH = negH;
    solution.negV = negV;
    solution.posH = posH;
    solution.posV = posV;
    solution.potential = (solution.v ? potentialV : 0) + (solution.h ? potentialH : 0) + own->GetPotential();
    for (int length : {lenH, lenV}) {
        if (length == 3) ++solution.itemBlock41Count;
        if (length >= 4) ++solution.itemBlock51Count;
    }
    if (solution.h && solution.v) solution.itemBlock33Count = 1;

    if (cpuAI) {
        BoardManager* board = BoardManager::main.get();
        const MapBoardData* model = Model();
        auto visit = [&](int cx, int cy) {
            const Slot* cell = board ? board->GetSlot(cx, cy) : nullptr;
            if (cell && cell->IsExistRockCandy()) {
                ++solution.aiBackStoneCount;
                return;
            }
            ++solution.aiBackStoneNullCount;
            if (model && model->rescueGinerManSize[cx][cy] != RescueGingerManSize::Null)
                ++solution.aiBackStoneIncludeRescueGingerManCount;
        };
        if (solution.h)
            for (int cx = s->x - negH; cx <= s->x + posH; ++cx) visit(cx, s->y);
        if (solution.v)
            for (int cy = s->y - negV; cy <= s->y + posV; ++cy) visit(s->x, cy);
    }
    return solution;
}
