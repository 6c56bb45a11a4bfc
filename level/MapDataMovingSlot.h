#pragma once
// A rectangle of board cells that slides between its start and its target position each time
// one of its cells was crushed during a turn.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MapDataMovingSlot {
public:
    MapDataMovingSlot() = default;
    MapDataMovingSlot(int sx, int sy, int tx, int ty, int w, int h)
        : startX(sx), startY(sy), targetX(tx), targetY(ty), width(w), height(h) {}

    // Before play: standing at its start, no trigger, no markers.
    void InitForGamePlay();
    void ClearEffects();
    void TurnStartGamePlay() { isTrigger = false; }
    // A crush at (x, y) inside the rectangle at its current position arms the group.
    void CheckTriggerCrushSlot(int x, int y);
    bool IsTriggerOnGamePlay() const { return isTrigger; }
    // After each move the group heads the other way.
    void MoveEndGamePlay() { isMoveReverse_ = !isMoveReverse_; }

    // False: at its start, moving toward the target next; true: the other way.
    bool isMoveReverse() const { return isMoveReverse_; }
    void SetIsMoveReverse(bool value) { isMoveReverse_ = value; }

    // "sxsytxty:wh"
    std::string GetJsonFormat() const;

    int startX = 0, startY = 0;
    int targetX = 0, targetY = 0;
    int width = 0, height = 0;
    bool isTrigger = false;
    std::vector<engine::Ref<engine::GameObject>> listEffects;

private:
    bool isMoveReverse_ = false;
};
