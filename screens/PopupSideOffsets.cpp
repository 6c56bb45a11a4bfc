/*
 * Derives both side offsets from one signed value and the current screen size; a square screen
 * counts as portrait, and without a backdrop min and max stay untouched.
 */
#include "screens/PopupSideOffsets.h"

#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

void PopupSideOffsets::Apply(engine::RectTransform* backdrop, engine::Vector2& min, engine::Vector2& max) {
    if (!backdrop) return;
    const bool landscape = engine::Screen::height() < engine::Screen::width();
    const float side = landscape ? 128.0f : -100.0f;
    min = {side, backdrop->offsetMin().y};
    max = {-side, backdrop->offsetMax().y};
    if (backdrop->offsetMin() != min) backdrop->SetOffsetMin(min);
    if (backdrop->offsetMax() != max) backdrop->SetOffsetMax(max);
}
