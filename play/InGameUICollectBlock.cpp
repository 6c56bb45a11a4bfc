/*
 * Shows one goal as an icon with a number that gives way to, or is joined by, a check mark.
 * SetData stores the goal and draws it through UpdateTargetCount, which later calls use to lower
 * the number. Reset goes back to the stored starting count, which UpdateTargetCount never changes.
 */
#include "play/InGameUICollectBlock.h"

#include <algorithm>
#include <string>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "play/GameMain.h"
#include "ui/UiPulse.h"

void InGameUICollectBlock::SetData(CollectBlockType _collectType, int _targetCount,
                                   std::shared_ptr<engine::Sprite> _targetSprite) {
    if (ObjCheck) ObjCheck->SetActive(false);
    targetCount = _targetCount;
    collectType = _collectType;
    if (engine::Image* image = ImageTarget.get()) {
        // The size is read before the sprite is moved away below; a null sprite keeps the old
        // size.
        if (_targetSprite)
            image->rectTransform()->SetSizeDelta({_targetSprite->rect().width, _targetSprite->rect().height});
        image->SetSprite(std::move(_targetSprite));
    }
    UpdateTargetCount(_targetCount, 0);
}

int InGameUICollectBlock::ShownCount(int count) const {
    if (collectType == CollectBlockType::RescueFriend && !GameMain::IsTestPlay())
        if (const BoardManager* board = BoardManager::main.get()) return board->remainRescueFriendInBoard;
    return count;
}

void InGameUICollectBlock::UpdateTargetCount(int _targetCount, int) {
    // This goal is judged by the game's isConnectedOnlyGumtrail flag, and the count passed in is
    // ignored.
    if (collectType == CollectBlockType::GumtrailConnect) {
        if (TextTargetCount) TextTargetCount->gameObject()->SetActive(false);
        const GameMain* game = GameMain::main.get();
        if (game && game->isConnectedOnlyGumtrail && ObjCheck) ObjCheck->SetActive(true);
        return;
    }
    const int count = std::max(_targetCount, 0);
    engine::Text* text = TextTargetCount.get();
    if (!text) return;
    text->SetText(std::to_string(ShownCount(count)));
    UiPulse::Pulse(text->transform(), 2, 0.2f, 0.2f);
    // The mark follows the count passed in, not the number from ShownCount.
    if (count == 0 && ObjCheck) ObjCheck->SetActive(true);
}

void InGameUICollectBlock::Reset() {
    if (ObjCheck) ObjCheck->SetActive(false);
    if (TextTargetCount) TextTargetCount->SetText(std::to_string(ShownCount(targetCount)));
}
