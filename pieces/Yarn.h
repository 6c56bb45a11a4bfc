#pragma once
// A piece of a yarn path: its buttons take hits; a path without buttons unravels and goes.
#include <map>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/Side.h"
#include "pieces/BlockInterface.h"

class Yarn : public BlockInterface {
public:
    // Where a thread image sits from the piece's centre, toward its side.
    static constexpr float kThreadOffset = 17;

    // 0 to 3.
    int clothButtonLevel = 0;
    std::map<int, engine::Ref<engine::GameObject>> dicClothButton;
    std::map<Side, engine::Ref<Yarn>> dicYarn;
    std::map<Side, engine::Ref<engine::GameObject>> dicYarnImg;

    bool EnableBoosterHammer() const override { return clothButtonLevel > 0; }
    bool EnableBoosterCandyCrane() const override { return false; }
    bool EnableBoosterCandyPack() const override { return false; }
    bool CanBeCrushedByNearSlot() const override { return clothButtonLevel > 0; }
    void Initialize() override;
    // Takes one button level, whatever the event; a piece without buttons ignores hits.
    void BlockCrush(int fromCrushId, int subId) override;

    // Records the neighbour on a side (the first one stays).
    void SetSideYarn(Side side, Yarn* yarn);
    // A thread image toward the side, once per side.
    void CreateYarn(Side side);
    // The button of the level (1 to 3) shown; other levels do nothing.
    void CreateClothButton(int level);

private:
    engine::Routine ClothButtonRoutine(int level);
    engine::Routine UnravelRoutine(Side side);
    engine::Routine RemoveAllButtonsRoutine();
    // The thread image on the side cut off with its effect and sound.
    void CutThread(Side side);
    bool removed_ = false;
};
