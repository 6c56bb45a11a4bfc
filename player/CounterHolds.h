#pragma once
// Whether the coin and the life counters keep the value they show: set while an amount earned
// flies to the counter (which then lands it), or while a level start holds back the life it took.
struct CounterHolds {
    static inline bool coin = false;
    static inline bool life = false;
};
