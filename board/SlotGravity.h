#pragma once
// The fall of a cell: once per frame, when the cell's piece rests exactly on it, hands the piece on
// one cell — straight down the cell's drop direction when the cell below can take it, otherwise
// diagonally into a lower side cell that no piece above can fill by falling straight.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Chip;
class Slot;
class SlotForChip;

class SlotGravity : public engine::Component {
public:
    engine::Ref<Slot> slot;
    engine::Ref<SlotForChip> slotForChip;
    engine::Ref<Chip> chip;
    // The board-wide slide permission; the same for every cell.
    bool shadow = false;

    void Awake() override;
    // Computes the slide permission before the first frame.
    void Start() override;
    void Update() override { GravityReaction(); }

    // True when it moved a piece straight down.
    bool GravityReaction();
    void SlideLeft();
    void SlideRight();
    void Shading();
    // Shading of every cell of the board, after cells, links or pauses changed.
    static void Reshading();

private:
    void SlideTo(Slot* target);
};
