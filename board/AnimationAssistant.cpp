#include "board/AnimationAssistant.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"
#include "engine/Time.h"
#include "engine/TrailRenderer.h"
#include "engine/TransformTweens.h"
#include "engine/Tweens.h"
#include "pieces/BombMixEffect.h"
#include "pieces/Chip.h"
#include "pieces/Lightning.h"
#include "play/GameMain.h"

void AnimationAssistant::Awake() {
    main = this;
}

void AnimationAssistant::Start() {
    BombMixEffect::Initialize();
}

void AnimationAssistant::OnDestroy() {
    if (main.get() == this) main.reset();
}

void AnimationAssistant::SwapTwoItem(Chip*, Chip*, Side) {}

std::pair<int, int> AnimationAssistant::MixColors(const Chip& a, const Chip& b) {
    return {a.id, b.id};
}

engine::Routine AnimationAssistant::SwapRoutine(engine::Ref<Chip>, engine::Ref<Chip>, Side) {
    co_return;
}

void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
    if (!a || !b || a == b) return;
    SlotForChip* holderA = a->parentSlot.get();
    SlotForChip* holderB = b->parentSlot.get();
    if (!holderA || !holderB) return;
    const Slot* slotA = holderA->slot.get();
    const Slot* slotB = holderB->slot.get();
    if ((slotA && slotA->GetBlock()) || (slotB && slotB->GetBlock())) return;
    if (GameMain* game = GameMain::main.get()) {
        const int id = game->GetMovementID();
        a->movementID = id;
        b->movementID = id;
    }
    holderB->SetChip(a);
    holderA->SetChip(b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
    if (!chip) return;
    engine::Transform* t = chip->transform();
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DORotate(t, -10, 0.05f));
    sequence->Append(engine::TransformTweens::DORotate(t, 10, 0.06f)->SetLoops(7, engine::LoopType::Yoyo));
    sequence->Append(engine::TransformTweens::DORotate(t, 0, 0.05f));
    sequence->SetTarget(t);
}

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
    StartRoutine(TeleportRoutine(chip, target));
}

engine::Routine AnimationAssistant::TeleportRoutine(engine::Ref<Chip> chipRef, engine::Ref<Slot> targetRef) {
    Chip* chip = chipRef.get();
    if (!chip || !chip->parentSlot) co_return;
    engine::Ref<engine::TrailRenderer> trail = chip->GetComponentInChildren<engine::TrailRenderer>();
    const float trailTime = trail ? trail->time() : 0.0f;
    if (engine::TrailRenderer* t = trail.get()) t->SetTime(0);
    const float baseScale = chip->transform()->localScale().x;
    float scale = baseScale;
    while (scale > 0) {
        co_await engine::NextFrame{};
        if (!(chip = chipRef.get())) co_return;
        scale -= 10 * engine::Time::deltaTime();
        chip->transform()->SetLocalScale({scale, scale, scale});
    }
    Slot* target = targetRef.get();
    if (target && !target->GetChip() && chip->parentSlot) {
        const SlotForChip* holder = chip->parentSlot.get();
        const int id = chip->id;
        const engine::Color color =
            id >= 0 && id <= 5 ? Chip::colors[static_cast<std::size_t>(id)] : engine::Color::white();
        Lightning* bolt = Lightning::CreateLightning(5, holder->transform(), target->transform(), color);
        engine::Ref<Lightning> boltRef = bolt;
        target->SetChip(chip);
        chip->transform()->SetPosition(target->transform()->position());
        co_await engine::NextFrame{};
        if (Lightning* b = boltRef.get()) b->end.reset();
    }
    co_await engine::NextFrame{};
    if (!(chip = chipRef.get())) co_return;
    if (engine::TrailRenderer* t = trail.get()) t->SetTime(trailTime);
    scale = 0.2f;
    chip->transform()->SetLocalScale({scale, scale, scale});
    while (scale < baseScale) {
        co_await engine::NextFrame{};
        if (!(chip = chipRef.get())) co_return;
        scale += 10 * engine::Time::deltaTime();
        chip->transform()->SetLocalScale({scale, scale, scale});
    }
    chip->transform()->SetLocalScale({baseScale, baseScale, baseScale});
}

void AnimationAssistant::Explode(engine::Vector3 center, float radius, float force) {
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group || radius <= 0) return;
    for (Chip* chip : group->GetComponentsInChildren<Chip>()) {
        const engine::Vector3 offset = chip->transform()->position() - center;
        const float distance = offset.magnitude();
        if (distance > radius) continue;
        const float k = (radius - distance) / radius;
        chip->impulse += offset * force * k * k;
    }
}
