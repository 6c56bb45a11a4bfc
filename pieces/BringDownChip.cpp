#include "pieces/BringDownChip.h"

#include "board/AnimationAssistant.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "level/QbUtils.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

void BringDownChip::Awake() {
    // The base set-up runs first, so the values set below stand whatever it leaves.
    Chip::Awake();
    chipType = ChipType::BringDown;
    destroyable = false;
    QbUtils::EnableAllSpriteRenderer(gameObject());
}

void BringDownChip::Update() {
    Chip::Update();
    if (!StandsOnExit(true)) return;
    // Marked before the routine starts; BombMixEffect::BoardPieces skips such pieces, so no
    // combination effect aims at one being collected.
    destroing = true;
    MatchRunGrid::PiecesChanged();
    StartRoutine(CollectChip());
}

engine::Routine BringDownChip::CollectChip() {
    GameMain* game = GameMain::main.get();
    Slot* slot = HolderCell();
    if (!game || !slot) co_return;
    engine::Debug::Log("CoolectChip : " + slot->gameObject()->name());
    // Counted at once, not on arrival at the panel.
    --game->targetBringDownRemainCount;
    game->PrevThrowCollectItem(CollectBlockType::BringDown);
    SetCanMove(false);
    SetIsMatching(true);
    QbUtils::DisableAllSpriteRenderer(gameObject());
    // Copied now, while the piece still has its cell; both effects are placed from it.
    const engine::Vector3 at = slot->transform()->position();
    // Held as Refs because both objects are used again after waits, during which they may go away.
    engine::Ref<engine::GameObject> light =
        SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectLight);
    if (light) light->transform()->SetPosition(at);
    engine::Ref<engine::GameObject> swallow = SpawnStringEffect::GetSpawnEffectObjectBringDownSwallow();
    if (engine::GameObject* s = swallow.get()) {
        s->transform()->SetPosition(at);
        s->transform()->SetLocalScale(baseScale);
        s->SetLayer(gameObject()->layer());
        for (engine::SpriteRenderer* r : s->GetComponentsInChildren<engine::SpriteRenderer>(true))
            r->SetColor(engine::Color::white());
    }
    co_await engine::Seconds{0.5f};

    // Movement is allowed again before the piece leaves its holder.
    SetCanMove(true);
    engine::SpawnPool* effects = GamePools::PoolGameEffect();
    if (light && effects) effects->Despawn(light->transform());
    ParentRemove();
    co_await engine::NextFrame{};

    float flight = 0;
    if (engine::GameObject* s = swallow.get()) {
        engine::GameObject* trail =
            SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::BringDownEffectTrail);
        const CPanelGameUI* panel = CPanelGameUI::Instance();
        const engine::Vector3 target =
            panel ? panel->GetCollectObjectGameCameraPosition(CollectBlockType::BringDown) : engine::Vector3::zero();
        if (trail) {
            trail->transform()->SetParent(s->transform());
            trail->transform()->SetLocalPosition(engine::Vector3::zero());
            s->SetLayer(trail->layer());
        }
        flight =
            game->CalculateThrowingTime(trail ? trail->transform()->position() : s->transform()->position(), target);
        if (trail && effects) effects->Despawn(trail->transform(), flight);
        game->ThrowCollectItem(s, CollectBlockType::BringDown, 0, effects);
    }
    // The board stays busy (the piece's matching hold) until the object reaches the panel.
    if (engine::SpawnPool* blocks = GamePools::PoolGameBlocks(); blocks && blocks->IsSpawned(transform()))
        blocks->Despawn(transform(), flight);
}
