#pragma once
// The in-game panel of the play scene (a canvas drawn by the HUD camera), the goal widget
// template and the effects of bought items.
#include <string>
#include <vector>

#include "play/Booster.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
}  // namespace engine
class CPanelGameUI;

namespace content {

// The templates the panel spawns: the goal widget ("InGameCollectBlock") and the effects of bought
// items, whose names HudEffectTemplateNames gives for the "GameEffect" pool.
void RegisterHudTemplates();
const std::vector<std::string>& HudEffectTemplateNames();
// A pre-level booster button of that kind (its icon, badges and price), as the level start popup
// holds three.
engine::GameObject* BuildPreBoosterButton(engine::Transform* parent, Booster::BoosterType type);
// The panel under parent, drawn by the HUD camera.
CPanelGameUI* BuildGamePanel(engine::Transform* parent, engine::Camera* hudCamera);

}  // namespace content
