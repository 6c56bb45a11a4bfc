#pragma once
// One present cell of the board: its coordinates, its neighbours by side, its walls, its drop
// direction, the obstacle standing in it and the tile layers drawn under its piece (jelly, milk,
// the empty tile of a test mode, rock candy). Its piece holder (SlotForChip) and its fall
// component (SlotGravity) sit on the same object.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/DropDirection.h"
#include "level/Side.h"

namespace engine {
class SpriteRenderer;
}
class BlockInterface;
class Chip;
class RockCandy;
class Slot;
class SlotForChip;
class SlotGravity;

// What a cell holds for the board it is on. All of it goes back to its template's values when the
// cell's object is reused for a cell of another board (Slot::Recycle).
struct SlotState {
    bool gravity = false;
    bool canBeCrush = true;
    bool canBeControl = true;
    bool isPausingGravity = false;
    bool isInfinityPauseGravity = false;
    bool generator = false;
    bool teleportTarget = false;
    bool isRailRoad = false;
    bool isSafeObs = false;
    engine::Ref<Slot> railNextSlot;
    bool IsControlLock = false;
    bool bringDownEndSlot = false;
    bool initialized = false;
    int x = 0;
    int y = 0;

    engine::Ref<BlockInterface> block;
    SideMap<engine::Ref<Slot>> nearSlot;
    SideMap<bool> wallMask;
    SideMap<bool> dropWallMask;
    engine::Ref<engine::SpriteRenderer> JellyLayer;
    engine::Ref<engine::SpriteRenderer> EmptyLayer;
    engine::Ref<engine::SpriteRenderer> MilkLayer;
    bool IsPaintedJelly = false;
    bool isFillSweet = false;
    bool IsFilledSweet = false;
    std::vector<Side> fillingSide;
    int fillMilkFrameCount = 0;
    float fillingMilkEffectTime = 1.017f;
    float delayPaintJellyTime = 1.4f;
    float jellyEffectSpeed = 1.0f;
    engine::Ref<RockCandy> rockCandy;

protected:
    DropDirection dropDirection_ = DropDirection::Down;
    bool dropLock_ = false;
    engine::RoutineHandle pauseRoutine_;
};

class Slot : public engine::Component, public SlotState {
public:
    // The empty-tile test mode; nothing in play changes it.
    static inline int jellyModeTileTestLogicIndex = 0;
    // Cleared while the first jelly paint of a jelly level runs; no swap is accepted meanwhile.
    static inline bool isFirstJellyComplete = true;

    // The holder, the fall component and the background renderer on the same object.
    engine::Ref<SlotForChip> slotForChip;
    engine::Ref<SlotGravity> slotGravity;
    engine::Ref<engine::SpriteRenderer> SlotSpriteRenderer;

    DropDirection DropDir() const { return dropDirection_; }
    void SetDropDirection(DropDirection dir);
    bool DropLock() const { return dropLock_; }
    void SetDropLock(bool lock);
    // Sets gravity (whether the cell takes falling pieces), waking the still cells around it.
    void SetGravity(bool takesPieces);

    // Finds the holder, the fall component and the background renderer on the same object.
    void Awake() override;
    // Makes the cell's object, inactive and bare (no children, only its template's components),
    // as its template made it, for a cell of another board: a new identity (GameObject::Renew),
    // the state fresh (a fresh cell's state of the same template), no piece.
    void Recycle(const SlotState& fresh);
    // A destroyed cell leaves the board's links to it empty.
    void OnDestroy() override;

    // Links and walls.
    void Initialize();
    Slot* Item(Side side) const { return side == Side::Null ? nullptr : nearSlot[side].get(); }
    // Moves with every change of what the road checks read of the cells: the board's cell grid,
    // a cell's links, block, rock candy or rail flag, and its milk's fill state. Changes of the
    // board's cells call RoadChanged().
    static std::uint64_t RoadVersion();
    static void RoadChanged();
    // Links (or, with null, unlinks) the neighbour on side, waking the still cells around it.
    void SetNear(Side side, Slot* near);
    // Sets the neighbour on side without waking anything, for a caller that wakes the cells
    // around it itself.
    void Link(Side side, Slot* near);
    void SetWall(Side side);
    void SetDropWall(Side side) { dropWallMask[side] = true; }
    bool IsExistDropWall() const;
    Slot* GetNearSlotDropUp() const;
    Slot* GetNearSlotDropDown() const;
    Slot* GetNearSlotDropLeft() const;
    Slot* GetNearSlotDropRight() const;
    Slot* GetNearSlotDropDownLeft() const;
    Slot* GetNearSlotDropDownRight() const;
    Side GetSideSlotHead() const;
    Slot* GetNearSlotDropHead() const;
    // The board-wide slide permission kept by the fall component.
    bool GetShadow() const;
    // Whether a piece can still come down into the cell from above.
    bool GetChipShadow() const;

    // Contents.
    Chip* GetChip() const;
    void SetChip(Chip* c);
    BlockInterface* GetBlock() const;
    void SetBlock(BlockInterface* b);
    void SetSlotBackground(int index);
    void SetRailImage(int) {}
    void SetPositionByGrid();
    void Dig();
    void MoveGrid() { ++y; }

    // Jelly.
    void GenerateJellyLayer();
    void PaintJelly(bool decreaseCollect);
    void PaintJellyFirst();
    void GenerateEmptyLayer();
    void EnableEmptyLayer();
    void DisableEmptyLayer();

    // Milk.
    void FillMilkTile();
    // Begins the milk's fill of the cell; false (doing nothing) once it is filled.
    bool FillMilk();
    bool IsEnableContinuousDiagonalFill() const { return fillMilkFrameCount > 0; }
    void InvokeBubbleEffectDespawn();

    // Rock candy.
    void GenerateRockCandy(int level);
    void RockCandyCrush();
    void RockCandyFill() {}
    void RockCandyRemove();
    bool IsExistRockCandy() const;

    // Gravity pause; a paused cell neither gives nor takes pieces.
    void PauseGravity(float time);
    void ResumeGravity();

private:
    engine::Routine ReleaseGravityAfter(float time);
    engine::Routine PaintJellyFirstRoutine();
    engine::Routine FillMilkRoutine();
    engine::Routine MarkFillBegun();
    // The copy of a catalogue object parented at the cell's centre, and its sprite renderer hidden.
    engine::SpriteRenderer* MakeHiddenLayer(const char* catalogueName, bool firstInChildren);
    void ShowMilkLayer(bool show);
    void SpawnJellyPaintEffect();
};
