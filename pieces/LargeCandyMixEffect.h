#pragma once
// The large candy: two candies made one, three cells wide. It crushes its 3 by 3 footprint where
// it starts, rolls up to 9 cells (its footprint kept on the board) crushing the leading row or
// column at each step and releasing the trailing one, and crushes the footprint again where it
// stops. The cells under the footprint keep their gravity paused while it rolls.
#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "level/Side.h"
#include "pieces/BombMixEffect.h"

namespace engine {
class GameObject;
}
class Slot;

class LargeCandyMixEffect : public BombMixEffect {
public:
    using Offset = std::array<int, 2>;
    static constexpr int RollingCount = 4;

    // Leading-edge offsets (dx, dy) from the footprint's centre, by side and footprint size.
    static constexpr std::array<Offset, 3> rollingMoveBlockOrderSideRight{{{1, 1}, {1, 0}, {1, -1}}};
    static constexpr std::array<Offset, 3> rollingMoveBlockOrderSideLeft{{{-1, 1}, {-1, 0}, {-1, -1}}};
    static constexpr std::array<Offset, 3> rollingMoveBlockOrderSideTop{{{-1, 1}, {0, 1}, {1, 1}}};
    static constexpr std::array<Offset, 3> rollingMoveBlockOrderSideBottom{{{-1, -1}, {0, -1}, {1, -1}}};
    static constexpr std::array<Offset, 4> rollingMoveBlockOrderSideRight_4{{{1, 2}, {1, 1}, {1, 0}, {1, -1}}};
    static constexpr std::array<Offset, 4> rollingMoveBlockOrderSideLeft_4{{{-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}}};
    static constexpr std::array<Offset, 4> rollingMoveBlockOrderSideTop_4{{{-2, 2}, {-1, 2}, {0, 2}, {1, 2}}};
    static constexpr std::array<Offset, 4> rollingMoveBlockOrderSideBottom_4{{{-2, -1}, {-1, -1}, {0, -1}, {1, -1}}};
    static constexpr std::array<Offset, 5> rollingMoveBlockOrderSideRight_5{{{2, 2}, {2, 1}, {2, 0}, {2, -1}, {2, -2}}};
    static constexpr std::array<Offset, 5> rollingMoveBlockOrderSideLeft_5{
        {{-2, 2}, {-2, 1}, {-2, 0}, {-2, -1}, {-2, -2}}};
    static constexpr std::array<Offset, 5> rollingMoveBlockOrderSideTop_5{{{-2, 2}, {-1, 2}, {0, 2}, {1, 2}, {2, 2}}};
    static constexpr std::array<Offset, 5> rollingMoveBlockOrderSideBottom_5{
        {{-2, -2}, {-1, -2}, {0, -2}, {1, -2}, {2, -2}}};

    // The two cells the mix came from; their gravity is resumed before the roll.
    engine::Ref<Slot> holdingSlotA;
    engine::Ref<Slot> holdingSlotB;
    bool IsPaintedJelly = false;
    // Cells whose gravity the roll paused without limit; emptied at the roll's end and when the
    // pool hands the effect out.
    std::vector<engine::Ref<Slot>> listTrampledSlotGravity;
    engine::Ref<engine::GameObject> objRollingCandy;
    float RollingMoveDelay = 0.2f;
    engine::SoundHandle rollingSound;
    // Footprint width.
    int size = 3;
    int startSlotX = 0;
    int startSlotY = 0;

    // Starts the roll from the effect's cell.
    void Rolling(Side sideDirection, Slot* holdingSlotA, Slot* holdingSlotB);
    // The leading and trailing edge tables of a side for the footprint's size (3, 4 or 5).
    void SetOrderRollingMoveBlock(Side side, std::vector<Offset>& front, std::vector<Offset>& back) const;

    void OnSpawned(engine::SpawnPool* pool) override;
    // A board reset may take the effect back mid-roll: its loop and its roller go with it.
    void OnDespawned(engine::SpawnPool* pool) override;

private:
    engine::Routine StartRolling(Side side);
    engine::Routine RollingRoutine(Side side);
    void End();
    // On a jelly level, any painted cell among the offsets from (x, y) makes the roll paint.
    template <typename Cells>
    void TestPaint(int x, int y, const Cells& offsets);
    // Every existing cell of the 3 by 3 footprint round (x, y), column by column from the left,
    // each from the top down.
    std::vector<Slot*> Footprint(int x, int y) const;
    void Crush(const Slot& cell) const;
    bool IsRecorded(const Slot* cell) const;
    void Record(Slot* cell);
};
