#pragma once
// The base of the combination effects set off when two special pieces are swapped together, and
// the table of which pairs combine. An effect is pooled in "Blocks" and stands in its holder like
// a piece while its routine works; it then gives itself back through the common end routine.
#include <unordered_map>
#include <vector>

#include "board/SpawnStringBlockType.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Object.h"
#include "level/Side.h"
#include "pieces/BombPair.h"
#include "pieces/Chip.h"

class Slot;
class SlotForChip;

class BombMixEffect : public Chip {
public:
    static inline std::unordered_map<BombPair, SpawnStringBlockType> data;
    static inline bool isInit = false;

    // The cells this effect's mix paused (destination and source); only this effect resumes them.
    engine::Ref<Slot> lockGravitySlot;
    engine::Ref<Slot> lockGravitySlotFrom;
    // While set, the common end routine waits; set again each time the pool hands the effect out.
    bool destroingLock = true;
    int targetId = -1;
    int subId = -1;

    // Fills the combination table once.
    static void Initialize();
    static bool ContainsPair(ChipType a, ChipType b) { return ContainsPair(BombPair(a, b)); }
    static bool ContainsPair(const BombPair& pair);
    static void Mix(ChipType a, ChipType b, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection);
    // slot is the destination holder, slotFrom the holder the other piece came from; both pieces
    // are already hidden.
    static void Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection);

    virtual void StartMixEffect() {}
    bool IsCombinationEffect() const override { return true; }
    // The common end routine: waits for the lock, resumes this effect's paused cells, leaves the
    // holder and goes back to the "Blocks" pool.
    engine::Routine DestroyChipFunction() override;
    void OnSpawned(engine::SpawnPool* pool) override;

protected:
    // Waits frame by frame until the effect has a holder, then stands at the holder's position.
    engine::Routine WaitForHolder();
    // The board's crush of one cell by this effect: no radius, the piece included and scored as
    // crushed by an item, from the effect's colour and sub-id. Cells outside the board are skipped.
    void CrushCell(int x, int y, Side crushDir, bool doPaintJelly);
    // Step i of a sweep outward from (x, y): the cell i steps along (dx, dy), crushed travelling
    // first, and for i > 0 the cell i steps the other way, crushed travelling second.
    void CrushStep(int x, int y, int dx, int dy, int i, Side first, Side second, bool doPaintJelly);
    // The lock cleared and the common end routine started.
    void Finish();
    // The pieces standing on the board that an effect may aim at, in board order: in a holder
    // whose cell can be crushed, not being destroyed, and no running combination effect.
    static std::vector<Chip*> BoardPieces();
    // The colour id (0-5) with most pieces, the lowest on ties; -1 when no piece has a colour.
    static int MostCommonColour(const std::vector<Chip*>& pieces);
    // Gives an object back to the pool when that pool has it out.
    static void GiveBackTo(engine::SpawnPool* pool, engine::GameObject* object);
    // Stops a looping sound and forgets its handle.
    static void StopLoop(engine::SoundHandle& handle);
    // Resumes the gravity of the cells this effect paused, and forgets them.
    void ResumeLockedCells();
};
