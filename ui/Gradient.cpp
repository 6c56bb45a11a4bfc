#include "ui/Gradient.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

void Gradient::SetColors(engine::Color top, engine::Color bottom) {
    topColor = top;
    bottomColor = bottom;
    if (auto* graphic = GetComponent<engine::Graphic>()) graphic->SetColor(topColor);
}
