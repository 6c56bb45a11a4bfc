/*
 * Holds a cell still by switching its fall component off and keeping a link to it. An accepted hit
 * shows the break at once and schedules Release, which gives the cell back half a second later.
 * OnDestroy switches the component on for a jail that goes before Release.
 */
#include "pieces/ChocolateJail.h"

#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "play/GameMain.h"

void ChocolateJail::Initialize() {
    Slot* s = slot.get();
    gravity = s ? s->slotGravity.get() : nullptr;
    StopSlotGravity();
    if (SlotGravity* g = gravity.get()) g->SetEnabled(false);
    aniType = IdleAnimationType::ChocolateJail;
    eventCountBorn = CurrentEventCount();
}

void ChocolateJail::BlockCrush(int, int) {
    if (destroying || !TakeEvent(eventCountBorn)) return;
    // Set before the delayed Release, since the broken jail stays in its cell for 0.5 s and
    // another hit must not count the goal twice.
    destroying = true;
    GameMain* game = GameMain::main.get();
    if (game) game->PrevThrowCollectItem(CollectBlockType::ChocolateJail);
    SoundSFX::PlayCap(SFXIndex::ChocolateJailRemove);
    QbUtils::DisableAllSpriteRenderer(gameObject());
    engine::GameObject* effect = GetCrushPoolObject();
    if (effect) effect->transform()->SetPosition(transform()->position() + engine::Vector3(0, 0, -1));
    if (game) game->DecreaseCollect(CollectBlockType::ChocolateJail, false);
    DespawnCrushPoolObject(effect, kCrushEffectTime);
    Invoke([this] { Release(); }, kReleaseDelay);
}

void ChocolateJail::Release() {
    if (SlotGravity* g = gravity.get()) g->SetEnabled(true);
    // With the link empty, a later OnDestroy leaves the component alone.
    gravity.reset();
    RemoveFromBoard();
}

void ChocolateJail::OnDestroy() {
    if (SlotGravity* g = gravity.get()) g->SetEnabled(true);
}

void ChocolateJail::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}
