/*
 * Answers questions about the screen from the render system while the engine runs, and from the
 * default size when it does not or when there is no render system. The setters do nothing while
 * the engine is not running.
 */
#include "engine/render/Screen.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderSystem.h"

namespace engine {
namespace {
const RenderSystem* Current() {
    return Engine::IsRunning() ? RenderSystem::Find() : nullptr;
}
}  // namespace

int Screen::width() {
    const RenderSystem* rs = Current();
    return rs ? rs->width() : kDefaultWidth;
}

int Screen::height() {
    const RenderSystem* rs = Current();
    return rs ? rs->height() : kDefaultHeight;
}

float Screen::dpi() {
    return 96.0f;
}

Rect Screen::safeArea() {
    const Rect full(0, 0, float(width()), float(height()));
    const RenderSystem* rs = Current();
    if (!rs || rs->safeArea().width <= 0 || rs->safeArea().height <= 0) return full;
    // Kept within the screen when the screen shrinks.
    const Rect a = rs->safeArea();
    // The edges are clamped, not the size: on a screen 500 wide, an area from x 400 to 600 becomes
    // 400 to 500. x1 is at least x0, so the width cannot come out negative.
    const float x0 = Mathf::Clamp(a.xMin(), 0.0f, full.width);
    const float y0 = Mathf::Clamp(a.yMin(), 0.0f, full.height);
    const float x1 = Mathf::Clamp(a.xMax(), x0, full.width);
    const float y1 = Mathf::Clamp(a.yMax(), y0, full.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

void Screen::SetSafeArea(const Rect& area) {
    if (Engine::IsRunning()) RenderSystem::Get().SetSafeArea(area);
}

void Screen::SetResolution(int width, int height) {
    if (Engine::IsRunning()) RenderSystem::Get().SetResolution(width, height);
}

}  // namespace engine
