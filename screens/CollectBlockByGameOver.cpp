/*
 * Fills one goal row: SetData resets the check mark, sizes and sets the icon, then leaves the
 * count to UpdateTargetCount, which can also be called alone later. SetDataForTreasure writes only
 * the header text and uses none of the other widgets.
 */
#include "screens/CollectBlockByGameOver.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/StringUtil.h"

void CollectBlockByGameOver::SetData(CollectBlockType, int remainCount, int targetCount,
                                     std::shared_ptr<engine::Sprite> targetSprite) {
    if (ObjCheck) ObjCheck->SetActive(false);
    if (engine::Image* image = ImageTarget.get()) {
        // The size is read before std::move gives the sprite away. A null sprite leaves the size
        // as it was.
        if (targetSprite)
            image->rectTransform()->SetSizeDelta({targetSprite->rect().width, targetSprite->rect().height});
        image->SetSprite(std::move(targetSprite));
    }
    UpdateTargetCount(remainCount, targetCount);
}

void CollectBlockByGameOver::UpdateTargetCount(int remainCount, int targetCount) {
    engine::Text* text = TextTargetCount.get();
    if (!text) return;
    engine::Transform* icon = ImageTarget ? ImageTarget->transform() : nullptr;
    // Without a check mark object a finished goal falls through to the text, so a total of 0 reads
    // "0 /0".
    if (targetCount <= 0 && ObjCheck) {
        ObjCheck->SetActive(true);
        text->gameObject()->SetActive(false);
        if (icon) icon->SetLocalScale({1.3f, 1.3f, 1});
        return;
    }
    // Negative numbers are shown as 0: a remaining count of -2 out of 10 reads "0 /10".
    text->SetText(
        StringUtil::Format("<color=#ff0000ff>{0} </color>/{1}", {std::max(remainCount, 0), std::max(targetCount, 0)}));
    if (icon) icon->SetLocalScale({1.6f, 1.6f, 1});
}

void CollectBlockByGameOver::SetDataForTreasure(int remainCount, int) {
    if (TextTreasureHeader) TextTreasureHeader->SetText(StringUtil::Format("{0}  more", {remainCount}));
}
