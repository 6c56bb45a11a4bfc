// The play controller's goal counting and the flights of collected objects to their goal icons.
#include <algorithm>
#include <cmath>

#include "board/BoardManager.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "pieces/NumberChocolateBlock.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/ScoreManager.h"

// ---- goal counting -------------------------------------------------------------------------

namespace {
// The effect of colour id in a block of six effect kinds that starts with red; none outside 0..5.
std::optional<SpawnStringEffectType> ColourEffect(SpawnStringEffectType red, int id) {
    // Relies on the six colour effects following each other in the enum in the order of the colour
    // ids, so id 2 gives the value of red plus 2.
    if (id < 0 || id > 5) return std::nullopt;
    return static_cast<SpawnStringEffectType>(static_cast<int>(red) + id);
}
}  // namespace

// Gives the type's place in the goal arrays, or -1 for a value outside them, Max included. Callers
// must test for -1 before the cast to size_t, which would turn it into a huge index.
int GameMain::GoalIndex(CollectBlockType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < static_cast<int>(CollectBlockType::Max) ? i : -1;
}

// Goals are counted twice: the PreValue array falls when an item is claimed for a goal,
// countOfEachTargetCount when it is delivered. This lowers the first one and stops at 0.
void GameMain::PrevThrowCollectItem(CollectBlockType type) {
    const int i = GoalIndex(type);
    if (i < 0) return;
    if (countOfEachTargetCountPreValue[static_cast<std::size_t>(i)] > 0)
        --countOfEachTargetCountPreValue[static_cast<std::size_t>(i)];
    if (type == CollectBlockType::ChocolateJail) canMakeChocolateJail = false;
}

// countPrevValue is for a caller that has not yet lowered the early count. The flights in this
// file pass false, because lowering it again on arrival would count the item twice.
void GameMain::DecreaseCollect(CollectBlockType type, bool countPrevValue) {
    if (countPrevValue) PrevThrowCollectItem(type);
    BoardManager* board = BoardManager::main.get();
    if (type == CollectBlockType::RescueFriend && board) --board->remainRescueFriendInBoard;
    const int i = GoalIndex(type);
    CPanelGameUI* panel = CPanelGameUI::Instance();
    // Once a goal stands at 0, further items change neither the score nor, apart from the gum
    // trail below, the panel.
    if (i >= 0 && countOfEachTargetCount[static_cast<std::size_t>(i)] > 0) {
        const int left = --countOfEachTargetCount[static_cast<std::size_t>(i)];
        SetScore(Score() + ScoreManager::Instance()->GetScoreUnit(ScoreType::CollectItem));
        if (panel) {
            // For friends the panel shows how many are still on the board instead of the remaining
            // goal, except in test play.
            const bool friends = type == CollectBlockType::RescueFriend && board && !IsTestPlay();
            panel->UpdateCollect(type, friends ? board->remainRescueFriendInBoard : left);
        }
    } else if (type == CollectBlockType::GumtrailConnect && panel) {
        panel->UpdateCollect(type, -1);
    }
}

void GameMain::DecreaseCollectCandy(engine::Vector3 startPos, int id) {
    // The id serves as colour and as goal index, since the first six goal types are the colours.
    // This test comes first and keeps the id within 0..5 before it is used as an index.
    const std::optional<SpawnStringEffectType> kind = ColourEffect(SpawnStringEffectType::CandyCollectTailBlockRed, id);
    if (!kind || countOfEachTargetCountPreValue[static_cast<std::size_t>(id)] <= 0) return;
    // Lowered at the start of the flight so that no more candies fly than the goal needs: with 2
    // left and 3 candies cleared, the third one stops at the test above.
    --countOfEachTargetCountPreValue[static_cast<std::size_t>(id)];
    ThrowGoalEffect(SpawnStringEffect::GetSpawnEffectObject(*kind), static_cast<CollectBlockType>(id), startPos);
}

void GameMain::DecreaseCollectMakeSpecialBlock(CollectBlockType type, engine::Vector3 startPos, int id) {
    const int i = GoalIndex(type);
    if (i < 0 || countOfEachTargetCountPreValue[static_cast<std::size_t>(i)] <= 0) return;
    std::optional<SpawnStringEffectType> kind;
    switch (type) {
        case CollectBlockType::MakeSimpleBomb:
        case CollectBlockType::MakeHBomb:
        case CollectBlockType::MakeVBomb:
            // Bombs fly in the colour of their block; the candy and rainbow chips below have one
            // effect for all colours.
            kind = ColourEffect(SpawnStringEffectType::CandyCollectTailRed, id);
            break;
        case CollectBlockType::MakeCandyChip:
            kind = SpawnStringEffectType::CollectMakeCandyBlock;
            break;
        case CollectBlockType::MakeRainbowChip:
            kind = SpawnStringEffectType::CollectMakeRainbowBlock;
            break;
        default:
            break;
    }
    --countOfEachTargetCountPreValue[static_cast<std::size_t>(i)];
    if (!kind) return;
    engine::GameObject* item = SpawnStringEffect::GetSpawnEffectObject(*kind);
    // The flight takes its growth from the current scale, so the object has to start at one.
    if (item) item->transform()->SetLocalScale(engine::Vector3::one());
    ThrowGoalEffect(item, type, startPos);
}

void GameMain::ThrowGoalEffect(engine::GameObject* item, CollectBlockType type, engine::Vector3 startPos) {
    // Without an object to fly the goal still counts, or it could never be met.
    if (!item) {
        DecreaseCollect(type, false);
        return;
    }
    // Must come before the throw, which reads the start of the flight from the object's position.
    item->transform()->SetPosition(startPos);
    ThrowCollectItem(item, type, 0, GamePools::PoolGameEffect());
}

void GameMain::ThrowCollectItem(engine::GameObject* item, CollectBlockType type, float startDelay,
                                engine::SpawnPool* pool) {
    if (!item) return;
    // Each path below starts WaitCompleteThrowCollectItem once, and that routine takes this count
    // down again.
    ++throwingCollectItemCount;
    engine::Transform* t = item->transform();
    const CPanelGameUI* panel = CPanelGameUI::Instance();
    const engine::Vector3 start = t->position();
    const engine::Vector3 target = panel ? panel->GetCollectObjectGameCameraPosition(type) : engine::Vector3::zero();
    const float flight = CalculateThrowingTime(start, target);
    const int i = GoalIndex(type);
    // With the goal already met the item does not fly; it is removed after the flight time without
    // being counted. The gum trail is exempt, because DecreaseCollect still reports it to the
    // panel at 0.
    if (type != CollectBlockType::GumtrailConnect &&
        (i < 0 || countOfEachTargetCount[static_cast<std::size_t>(i)] == 0)) {
        // A rescued friend leaves the board whether or not the level counts friends.
        if (type == CollectBlockType::RescueFriend) DecreaseCollect(type, false);
        StartRoutine(WaitCompleteThrowCollectItem(flight, item, type, pool, false));
        return;
    }
    // Items thrown in the same frame leave one after another, with delays of 0, 1 and 2 intervals
    // and so on. ResetThrowingTerm sets the counter back on the next frame.
    const float delay = throwingIntervalTime * static_cast<float>(throwingIntervalCount);
    ++throwingIntervalCount;
    StartRoutine(ResetThrowingTerm());

    const std::vector<engine::SpriteRenderer*> renderers = item->GetComponentsInChildren<engine::SpriteRenderer>(true);
    for (engine::SpriteRenderer* r : renderers) r->SetColor(engine::Color::white());
    if (type != CollectBlockType::PocketCandy) SoundSFX::PlayCapDelay(this, flight, SFXIndex::CollectGet);
    engine::TransformTweens::DOMove(t, target, flight)->SetEase(engine::Ease::InOutCubic)->SetDelay(delay);
    const bool portrait = !panel || panel->IsOrientationPortrait;
    // The item is counted and handed back a little before its move ends.
    const float countTime = flight + delay - (portrait ? 0.3f : 0.2f);
    for (engine::SpriteRenderer* r : renderers)
        engine::SpriteTweens::DOFade(r, 0, 0.1f)->SetDelay(std::max(countTime, 0.0f));

    // Grows for the first half of the flight and shrinks for the second. The growth is relative to
    // the present scale, while endScale is absolute.
    auto growAndShrink = [&](float endScale) {
        const engine::Vector3 scale = t->localScale();
        engine::TransformTweens::DOScale(t, scale * 1.18f, flight / 2)->SetDelay(startDelay);
        engine::TransformTweens::DOScale(t, endScale, flight / 2)->SetDelay(flight / 2 + startDelay);
    };
    if (type == CollectBlockType::RescueGingerMan) {
        growAndShrink(0.1f);
    } else if (type == CollectBlockType::Crow || type == CollectBlockType::MagicalCrow) {
        StartRoutine(QbUtils::LookAtTarget(t, flight));
        growAndShrink(0.5f);
    } else if (static_cast<int>(type) > 5) {
        growAndShrink(0.5f);
    }
    StartRoutine(WaitCompleteThrowCollectItem(countTime, item, type, pool, true));
}

// Takes references because the item or its pool may be gone after the wait. The goal is counted
// even then, so a lost object cannot leave it open.
engine::Routine GameMain::WaitCompleteThrowCollectItem(float duration, engine::Ref<engine::GameObject> item,
                                                       CollectBlockType type, engine::Ref<engine::SpawnPool> pool,
                                                       bool isCollectItem) {
    if (duration > 0)
        co_await engine::Seconds{duration};
    else
        co_await engine::NextFrame{};
    if (throwingCollectItemCount > 0) --throwingCollectItemCount;
    if (engine::GameObject* flying = item.get()) RemoveThrowCollectItem(flying, pool.get());
    if (isCollectItem) DecreaseCollect(type, false);
}

engine::Routine GameMain::ResetThrowingTerm() {
    co_await engine::NextFrame{};
    throwingIntervalCount = 0;
}

// Undoes what the flight did to the object, its fade and its scale, before it returns to the pool.
// Without a pool there is no next use, so it is destroyed.
void GameMain::RemoveThrowCollectItem(engine::GameObject* item, engine::SpawnPool* pool) {
    if (!item) return;
    if (!pool) {
        engine::Object::Destroy(item);
        return;
    }
    engine::Transform* t = item->transform();
    // Tweens still running would act on the next spawn of the pooled object.
    engine::Tweens::Kill(t);
    for (engine::SpriteRenderer* r : item->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Tweens::Kill(r);
        r->SetColor(engine::Color::white());
    }
    t->SetLocalScale(engine::Vector3::one());
    // An object that has already been handed back is not despawned a second time.
    if (pool->IsSpawned(t)) pool->Despawn(t);
}

// Lists only the open goals, in array order: counts of 0, 12, 0, 3 give "12, 3", and no open goal
// gives an empty text.
std::string GameMain::GetGoalCount() const {
    std::string text;
    for (int count : countOfEachTargetCount) {
        if (count <= 0) continue;
        if (!text.empty()) text += ", ";
        text += std::to_string(count);
    }
    return text;
}

float GameMain::CalculateThrowingTime(engine::Vector3 startPos, engine::Vector3 targetPos) const {
    // The distance is measured in cells and its cube root taken, so throwFlyingTime is the time
    // for one cell and 8 cells take only twice as long.
    return throwFlyingTime * std::cbrt(engine::Vector3::Distance(startPos, targetPos) / BoardManager::slotoffset);
}

void GameMain::ActiveNumberChocolate(int order) {
    BoardManager* board = BoardManager::main.get();
    if (!board) return;
    // A copy: a block that wakes leaves the board.
    const std::vector<engine::Ref<NumberChocolateBlock>> blocks = board->listNumberChocolate;
    // An entry may lose its block while an earlier one wakes, so each is looked up just before its
    // call.
    for (const engine::Ref<NumberChocolateBlock>& entry : blocks)
        if (NumberChocolateBlock* block = entry.get()) block->ActiveNumberChocolate(order);
}
