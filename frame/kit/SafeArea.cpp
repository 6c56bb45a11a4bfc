/*
 * Remembers the panel's starting position, then shifts it vertically by half of the screen height
 * lying above the safe area.
 */
#include "frame/kit/SafeArea.h"

#include "engine/render/Screen.h"

namespace Pellora {

void SafeArea::Awake() {
    if (!panel) panel = transform();
    const engine::Vector3 position = panel->localPosition();
    rememberedX_ = position.x;
    rememberedY_ = position.y;
    ApplySafeArea();
}

void SafeArea::ApplySafeArea() {
    engine::Transform* target = panel.get();
    if (!target) return;
    const float screenHeight = static_cast<float>(engine::Screen::height());
    const engine::Rect area = engine::Screen::safeArea();
    // An empty safe area is the whole screen.
    const float topEdge = area.width <= 0 || area.height <= 0 ? screenHeight : area.yMax();
    // With a height of 2000 and a safe area ending at 1900, the strip is 100, so a top panel moves
    // by -50 and others by +50.
    const float y = rememberedY_ + (screenHeight - topEdge) * (top ? -0.5f : 0.5f);
    target->SetLocalPosition({rememberedX_, y, 0});
    rememberedY_ = y;
}

}  // namespace Pellora
