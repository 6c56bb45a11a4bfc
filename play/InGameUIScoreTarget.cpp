/*
 * Shows one reward and its score at a time and moves to the next as the score grows. SetData
 * supplies the two lists and shows their first entries, UpdateScore decides when to step, and
 * ChangeTarget redraws. Until SetData has run, UpdateScore does nothing.
 */
#include "play/InGameUIScoreTarget.h"

#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/GamePools.h"
#include "level/QbUtils.h"
#include "player/ServerItemIndex.h"
#include "ui/UIManager.h"

namespace {
std::shared_ptr<engine::Sprite> RewardSprite(int code) {
    return UIManager::Instance()->GetServerRewardItemTypeSprite(static_cast<ServerItemIndex>(code));
}
}  // namespace

void InGameUIScoreTarget::SetData(const std::vector<int>& starPoint, const std::vector<int>& bonusRewardItemIndex) {
    set_ = true;
    itemIndex = bonusRewardItemIndex;
    if (engine::Image* icon = ImageRewardItemTarget.get()) {
        if (!itemIndex.empty()) icon->SetSprite(RewardSprite(itemIndex.front()));
        icon->SetEnabled(true);
    }
    scoreTargetPoint = starPoint;
    if (TextTargetScore && !scoreTargetPoint.empty())
        TextTargetScore->SetText(QbUtils::GetCurrencyNumberString(scoreTargetPoint.front()));
}

void InGameUIScoreTarget::UpdateScore(int score) {
    if (!set_) return;
    const int i = reachedTargetPointIndex;
    if (i < 0 || i >= static_cast<int>(scoreTargetPoint.size())) return;
    if (score < scoreTargetPoint[static_cast<std::size_t>(i)]) return;
    // The size is cast before 1 is taken off, so an empty list gives -1 and stops here instead of
    // wrapping round. With targets 100, 200 and 300 and three codes, a score of 350 moves from the
    // first to the second on one call, to the third on the next, and then stays.
    if (i >= static_cast<int>(itemIndex.size()) - 1) return;
    reachedTargetPointIndex = i + 1;
    ChangeTarget(i + 1);
}

void InGameUIScoreTarget::ChangeTarget(int k) {
    if (k < 0) return;
    const auto at = static_cast<std::size_t>(k);
    if (ImageRewardItemTarget && at < itemIndex.size()) ImageRewardItemTarget->SetSprite(RewardSprite(itemIndex[at]));
    if (TextTargetScore && at < scoreTargetPoint.size())
        TextTargetScore->SetText(QbUtils::GetCurrencyNumberString(scoreTargetPoint[at]));
    // An inactive panel has its icon and text changed by now; only the effect is left out.
    if (!gameObject()->activeInHierarchy() || !ImageRewardItemTarget) return;
    if (engine::GameObject* effect =
            SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::CollectBonusReward)) {
        effect->transform()->SetParent(ImageRewardItemTarget->transform(), false);
        effect->transform()->SetLocalPosition({0, 0, -10});
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), 0.9f);
    }
}
