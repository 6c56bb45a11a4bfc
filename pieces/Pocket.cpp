/*
 * Plays out a candy entering the pocket: a goal-in effect, a collect object thrown to the goal,
 * and a closing effect where it lands. GoalIn starts the coroutine and returns at once, and
 * GoalInRoutine runs the steps in order. The effects are decoration and may be missing, while the
 * candy is handed on to the goal with or without its flying object.
 */
#include "pieces/Pocket.h"

#include "board/SpawnStringEffect.h"
#include "board/SpawnStringGamePlaying.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

namespace {
// An effect of the "GameEffect" pool at position, scale 1, handed back after lifetime seconds.
void ShowEffect(SpawnStringEffectType kind, engine::Vector3 position, float lifetime) {
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(kind);
    // With no effect object the show is skipped and the caller carries on.
    if (!effect) return;
    effect->transform()->SetPosition(position);
    effect->transform()->SetLocalScale(engine::Vector3::one());
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), lifetime);
}
}  // namespace

// The effect shows on the side the candy came in from.
std::optional<SpawnStringEffectType> Pocket::GoalInEffectOf(Side direction) {
    // The side is mirrored because direction is the way of travel: a candy moving Right comes in
    // from the left and gets PocketGoalInLeft.
    switch (direction) {
        case Side::Top:
            return SpawnStringEffectType::PocketGoalInBottom;
        case Side::Bottom:
            return SpawnStringEffectType::PocketGoalInTop;
        case Side::Right:
            return SpawnStringEffectType::PocketGoalInLeft;
        case Side::Left:
            return SpawnStringEffectType::PocketGoalInRight;
        default:
            return std::nullopt;
    }
}

void Pocket::Awake() {
    BlockInterface::Awake();
    blockType = IBlockType::Pocket;
}

void Pocket::Initialize() {
    StopSlotGravity();
}

void Pocket::GoalIn(Side direction) {
    StartRoutine(GoalInRoutine(direction));
}

engine::Routine Pocket::GoalInRoutine(Side direction) {
    // Without the game object nothing happens, neither effect nor count.
    GameMain* game = GameMain::main.get();
    if (!game) co_return;
    const engine::Vector3 at = transform()->position();
    game->PrevThrowCollectItem(CollectBlockType::PocketCandy);
    if (const auto effect = GoalInEffectOf(direction)) ShowEffect(*effect, at, kGoalInEffectTime);
    const CPanelGameUI* panel = CPanelGameUI::Instance();
    const engine::Vector3 target =
        panel ? panel->GetCollectObjectGameCameraPosition(CollectBlockType::PocketCandy) : engine::Vector3::zero();
    SoundSFX::PlayCap(SFXIndex::PocketballGoalIn);
    engine::GameObject* item = SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::PocketCollect);
    // Worked out before the object is known, so the wait below has a length even when no object
    // was handed out.
    float flight = game->CalculateThrowingTime(at, target);
    if (item) {
        item->transform()->SetPosition(at);
        item->transform()->SetLocalScale(engine::Vector3::one());
        flight = game->CalculateThrowingTime(item->transform()->position(), target);
        // The arrival sound is set 0.15 s before the end of the flight: a flight of 1 s sounds at
        // 0.85 s.
        SoundSFX::PlayCapDelay(this, flight - 0.15f, SFXIndex::PocketballReachedTarget);
        game->ThrowCollectItem(item, CollectBlockType::PocketCandy, 0.1f, GamePools::PoolGamePlaying());
    } else {
        // Without its flying object the candy still counts.
        game->DecreaseCollect(CollectBlockType::PocketCandy, false);
    }
    // Waits out the flight on both branches, so the finish effect comes at the same moment with or
    // without the object.
    co_await engine::Seconds{flight};
    ShowEffect(SpawnStringEffectType::PocketCollectFinish, target, kFinishEffectTime);
}
