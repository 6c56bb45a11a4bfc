#pragma once
// The templates of the board's obstacles (by the names the board builder asks the catalogue
// for: "ChocolateJail", "Obstacle_Crunky_lv1", "Eff_jam_R", ...), the wall segment "Wall", the
// tunnel tubes "Tunnel1" to "Tunnel6" and "TunnelOpen", the jail's crush effect, and the
// jelly-paint effect "Eff_Jam_make" of the "GameEffect" pool.
#include <string>
#include <vector>

#include "engine/core/TemplateRegistry.h"

namespace content {

// Registers them all (idempotent).
void RegisterObstacleTemplates();
// The names the template catalogue of the play scene lists (every template above but the pooled
// effects).
const std::vector<std::string>& ObstacleCatalogueNames();
// One more template of that catalogue.
void RegisterCatalogueTemplate(const std::string& name, engine::TemplateRegistry::Builder builder);

}  // namespace content
