#pragma once
// A square of board cells that turns a quarter turn each time one of its cells was crushed
// during a turn. An even square turns about a cell corner (isGrid).
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MapDataRotationSlot {
public:
    MapDataRotationSlot() = default;
    MapDataRotationSlot(bool grid, int cx, int cy, int edge, bool clockwise)
        : centerX(cx), centerY(cy), size(edge), isClockwork(clockwise), isGrid(grid) {}

    void InitForGamePlay();
    void ClearEffects();
    void TurnStartGamePlay() { isTrigger = false; }
    void CheckTriggerCrushSlot(int x, int y);
    bool IsTriggerOnGamePlay() const { return isTrigger; }
    void MoveEndGamePlay() {}

    // The covered square: columns Left()..Left()+size-1, rows Top()-size+1..Top().
    int Left() const { return centerX - size / 2; }
    int Top() const { return centerY + size / 2 - (isGrid ? 1 : 0); }

    // "cxcy:" size and "C" (clockwise) or "R"
    std::string GetJsonFormat() const;

    int centerX = 0, centerY = 0;
    int size = 0;
    bool isClockwork = true;
    bool isGrid = false;
    bool isTrigger = false;
    std::vector<engine::Ref<engine::GameObject>> listEffects;
};
