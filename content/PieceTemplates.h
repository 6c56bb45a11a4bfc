#pragma once
// The pooled templates of the board: every piece by its spawn name ("EffSimpleR", "EffBombB",
// "EffHBombG", "EffRainbow", "BringDownObjectBag", ...), the make effects that swell round a new
// special piece, and the effects of the "GameEffect" pool.
#include <string>
#include <vector>

namespace content {

void RegisterPieceTemplates();
const std::vector<std::string>& PieceTemplateNames();
const std::vector<std::string>& EffectTemplateNames();

}  // namespace content
