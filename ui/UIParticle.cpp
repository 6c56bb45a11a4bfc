/*
 * Hands the object's particle system over to the canvas on Awake and draws it from Render.
 */
#include "ui/UIParticle.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawContext.h"
#include "engine/render/ParticleSystem.h"

void UIParticle::Awake() {
    // Comes before the null check, so raycasts are off even without a particle system.
    SetRaycastTarget(false);
    system_ = gameObject()->GetComponent<engine::ParticleSystem>();
    if (!system_) return;
    system_->SetDrawnByCanvas(true);
    system_->SetUseUnscaledTime(true);
}

void UIParticle::Render(const engine::DrawContext& ctx, float /*groupAlpha*/, const engine::DrawState& /*base*/) {
    if (!system_) return;
    engine::DrawContext inCanvas = ctx;
    system_->DrawParticles(inCanvas);
}
