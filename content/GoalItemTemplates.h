#pragma once
// The pooled templates of the objects that fly to a goal icon when a goal object is collected:
// a crushed piece of a goal colour ("Eff_Collect_block_Red" ...), the glint of a special piece made
// for a goal ("Eff_Collect_Red" ...) and the rainbow bomb made for a goal
// ("CollectMakeSpecialRainbowBlock"). They belong to the "GameEffect" pool and are drawn by the
// effect camera only, over the board.
#include <string>
#include <vector>

namespace content {

void RegisterGoalItemTemplates();
const std::vector<std::string>& GoalItemTemplateNames();

}  // namespace content
