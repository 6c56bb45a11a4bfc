/*
 * Sizes the image from the sprite before the pointer is moved away; a null sprite is passed on but
 * leaves the size unchanged.
 */
#include "ui/CollectBlockOnlyIcon.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void CollectBlockOnlyIcon::SetData(CollectBlockType, std::shared_ptr<engine::Sprite> _targetSprite) {
    engine::Image* image = ImageTarget.get();
    if (!image) return;
    if (_targetSprite)
        image->rectTransform()->SetSizeDelta({_targetSprite->rect().width, _targetSprite->rect().height});
    image->SetSprite(std::move(_targetSprite));
}
