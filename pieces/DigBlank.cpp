/*
 * Prepares a fixed cell: stops its falling and caches its animator.
 */
#include "pieces/DigBlank.h"

#include "engine/animation/Animator.h"

void DigBlank::Initialize() {
    StopSlotGravity();
    eventCountBorn = CurrentEventCount();
    changeAnimator = GetComponent<engine::Animator>();
}
