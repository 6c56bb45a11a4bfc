#pragma once
// A teleport entrance: a piece that comes to rest on the cell is sent to the target cell (shrunk,
// carried by a bolt and grown again), at most once per delay.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/int2.h"

class Slot;

class SlotTeleport : public engine::Component {
public:
    float delay = 0.15f;
    float lastTime = -10.0f;
    engine::Ref<Slot> slot;
    engine::Ref<Slot> target;
    int targetID = 0;

    // Finds the cell and the target before the first frame.
    void Start() override;
    void Update() override;
    void Initialize();
    // Numbers run 12 to a row, from 1: row = (id - 1) / 12, column = the rest.
    static int2 ConvertIDtoPosition(int id);
};
