#pragma once
// The piece holder of a cell. Every move of a piece between cells ends in SetChip, which keeps the
// holder's piece, the piece's link back to its holder and the board model's chip grid in step.
// The match scan counts runs of the piece's colour along the row and the column.
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/Side.h"
#include "play/GameMain.h"

class Chip;
class MatchRunGrid;
class Slot;

class SlotForChip : public engine::Component {
public:
    engine::Ref<Chip> chip;
    engine::Ref<Slot> slot;

    // Finds the cell on the same object.
    void Awake() override;
    // Holds no piece, for a cell object reused for another board (Slot::Recycle).
    void Recycle(Slot* cell);

    Chip* GetChip() const;
    Slot* Item(Side side) const;
    void SetChip(Chip* c);
    // The match at this cell, or none; cpuAI adds the counts of the computer player's search.
    // With runs, the runs are read from it (filled for the board as it is now).
    std::optional<GameMain::Solution> MatchAnaliz(bool cpuAI, const MatchRunGrid* runs = nullptr) const;

    // The pieces of one colour counted from a cell along each direction, and their potentials.
    struct Runs {
        int posH = 0, negH = 0, posV = 0, negV = 0;
        int potentialH = 0, potentialV = 0;
    };
    // The match at cell of a matchable piece of colour color and potential ownPotential with the
    // runs counted from it, or none.
    static std::optional<GameMain::Solution> MatchOf(const Slot& cell, int color, int ownPotential, const Runs& runs,
                                                     bool cpuAI);
    // The model's chip grid value of the piece: its colour, or 2 for a bring-down piece.
    static int GridValue(const Chip* c);

private:
    // Equal, matchable pieces counted from the cell by (dx, dy) steps, and their potentials.
    int CountRun(int dx, int dy, int color, int& potential, const MatchRunGrid* runs) const;
};
