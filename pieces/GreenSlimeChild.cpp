/*
 * A child holds its slot's fall component disabled from Initialize until its removal ends, and a
 * hit both starts that removal and costs the parent one breeding.
 */
#include "pieces/GreenSlimeChild.h"

#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/ObstacleEffect.h"

void GreenSlimeChild::Initialize(GreenSlimeParent* parent) {
    Slot* s = slot.get();
    if (!s) return;
    parentSlime = parent;
    gravity = s->slotGravity.get();
    StopSlotGravity();
    if (SlotGravity* g = gravity.get()) g->SetEnabled(false);
    eventCountBorn = CurrentEventCount();
}

void GreenSlimeChild::BlockCrush(int, int) {
    // The destroying flag keeps a second hit during the 0.333 s wait from starting another
    // removal.
    if (destroying || !TakeEvent(eventCountBorn)) return;
    destroying = true;
    StartRoutine(RemoveRoutine());
    if (GreenSlimeParent* parent = parentSlime.get()) parent->CanBreeding = false;
}

engine::Routine GreenSlimeChild::RemoveRoutine() {
    SoundSFX::Play(SFXIndex::GreenSlimeRemove);
    ObstacleEffect::Effect(SpawnStringEffectType::GreenSlimePop, transform()->position(), 1.0f);
    co_await engine::Seconds{kRemoveTime};
    if (SlotGravity* g = gravity.get()) g->SetEnabled(true);
    // With the reference dropped, OnDestroy has nothing left to enable; it matters when the child
    // goes during the wait.
    gravity.reset();
    RemoveFromBoard();
}

void GreenSlimeChild::OnDestroy() {
    if (SlotGravity* g = gravity.get()) g->SetEnabled(true);
}
