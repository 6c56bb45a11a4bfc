#pragma once
// The base of the combination effects set off when two special pieces are swapped together, and
// the table of which pairs combine. The effects themselves come with the combinations: the table
// is here because the swap and the input choose their road by it.
#include <unordered_map>

#include "board/Side.h"
#include "board/SpawnStringBlockType.h"
#include "pieces/BombPair.h"
#include "pieces/Chip.h"

class SlotForChip;

class BombMixEffect : public Chip {
public:
    static inline std::unordered_map<BombPair, SpawnStringBlockType> data;
    static inline bool isInit = false;

    // While set, the common end routine waits.
    bool destroingLock = true;
    int targetId = -1;
    int subId = -1;

    // Fills the combination table once.
    static void Initialize();
    static bool ContainsPair(ChipType a, ChipType b) { return ContainsPair(BombPair(a, b)); }
    static bool ContainsPair(const BombPair& pair);
    static void Mix(ChipType a, ChipType b, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection);
    static void Mix(const BombPair& pair, SlotForChip* slot, SlotForChip* slotFrom, int targetId, int subId,
                    Side swapDirection);

    virtual void StartMixEffect() {}
};
