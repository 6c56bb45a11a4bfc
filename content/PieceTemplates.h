#pragma once
// The pooled templates of the board: every piece by its spawn name ("EffSimpleR", "EffBombB",
// "EffHBombG", "EffRainbow", "BringDownObjectBag", ...), the make effects that swell round a new
// special piece, and the effects of the "GameEffect" pool.
#include <string>
#include <vector>

#include "engine/core/TemplateRegistry.h"

namespace content {

void RegisterPieceTemplates();
// One more template of the "Blocks" pool, or of the "GameEffect" pool.
void RegisterPieceTemplate(const std::string& name, engine::TemplateRegistry::Builder builder);
void RegisterEffectTemplate(const std::string& name, engine::TemplateRegistry::Builder builder);
const std::vector<std::string>& PieceTemplateNames();
const std::vector<std::string>& EffectTemplateNames();

}  // namespace content
