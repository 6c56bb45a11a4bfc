#include "pieces/BringDownChip.h"

#include "engine/GameObject.h"
#include "frame/QbUtils.h"

void BringDownChip::Awake() {
    Chip::Awake();
    chipType = ChipType::BringDown;
    destroyable = false;
    QbUtils::EnableAllSpriteRenderer(gameObject());
}
