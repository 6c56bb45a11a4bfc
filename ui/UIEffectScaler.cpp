/*
 * Derives one scale from the screen's proportions and sets it on the transforms of the particle
 * systems found.
 */
#include "ui/UIEffectScaler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"

float UIEffectScaler::ScaleFor(int width, int height) {
    const float h = float(std::max(width, height));
    const float w = float(std::min(width, height));
    // Keeps the division valid when the screen reports no size.
    if (h <= 0) return 1;
    // 640 by 960 gives 1; 1080 by 1920 gives 1036800 / 1228800 = 0.84375.
    return (w * 960.0f) / (h * 640.0f);
}

void UIEffectScaler::OnEnable() {
    const float s = ScaleFor(engine::Screen::width(), engine::Screen::height());
    for (engine::ParticleSystem* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false))
        ps->transform()->SetLocalScale({s, s, s});
}
