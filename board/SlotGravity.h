#pragma once
// The fall of a cell: once per frame, when the cell's piece rests exactly on it, hands the piece on
// one cell — straight down the cell's drop direction when the cell below can take it, otherwise
// diagonally into a lower side cell that no piece above can fill by falling straight.
//
// A settled cell (its piece at rest on it, unable to fall or slide) is still: its step only draws
// the slide coin, which a settled cell draws every frame and a seeded game depends on, so a still
// cell draws it and does nothing else. It is woken (Wake, WakeAround) by a change of a piece on
// it or a neighbour (SetChip, a piece leaving), of a neighbour's gravity or pause, of its drop
// lock or links, of its piece's ability to move, or of its own or its piece's transform.
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Chip;
class Slot;
class SlotForChip;

class SlotGravity : public engine::Component {
public:
    SlotGravity();
    ~SlotGravity() override;

    engine::Ref<Slot> slot;
    engine::Ref<SlotForChip> slotForChip;
    engine::Ref<Chip> chip;
    // The board-wide slide permission; the same for every cell.
    bool shadow = false;

    void Awake() override;
    // As a new fall component, for a cell object reused for another board (Slot::Recycle).
    void Recycle(Slot* cell, SlotForChip* holder);
    // Computes the slide permission before the first frame.
    void Start() override;
    void Update() override {
        if (still_)
            StillStep();
        else
            GravityReaction();
    }
    void OnEnable() override { SetStill(false); }
    // A cell switched off is woken when it comes back, so it is not counted as still meanwhile.
    void OnDisable() override { SetStill(false); }
    void OnWatchedTransformChanged() override { Wake(); }
    void Wake() { SetStill(false); }
    bool still() const { return still_; }
    // Wakes the cell and its eight neighbours: the cells whose fall a change of it can change.
    static void WakeAround(const Slot* cell);

    // True when it moved a piece straight down.
    bool GravityReaction();
    void SlideLeft();
    void SlideRight();
    void Shading();
    // Shading of every cell of the board, after cells, links or pauses changed: the permission is
    // worked out once and given to each cell under the board's slot group.
    static void Reshading();

private:
    void SlideTo(Slot* target);
    // The slide permission of the board as it stands.
    static bool BoardShadow();
    // The step of a still cell: the coin when pieces may fall.
    void StillStep();
    void SetStill(bool still) {
        if (still == still_) return;
        still_ = still;
        if (still)
            ++stillCells_;
        else
            --stillCells_;
    }
    bool still_ = false;
    // The cells that are still; while there are none, WakeAround has nothing to do.
    static std::size_t stillCells_;
    // Its place among the live cells (every SlotGravity made and not yet deleted, in no order).
    std::size_t liveIndex_ = 0;
};
