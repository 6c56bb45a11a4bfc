#pragma once
// The templates of moving boards and road levels: the 18 board-outline pieces
// ("BoardOutline_<kind>"), the glow of a moving or rotating part ("Eff_board_light_04", pooled in
// "GamePlaying"), the tutorial highlight and cursor, the rail tracks ("RailTrack_H", "_V", "_BR",
// "_RT", "_TL", "_LB"), the portals ("EffPotal" and a colour letter), the road gate, its arrow and
// milk spout, the four buried figures ("Eff_Saveginger_21" ... "_84") and the rescue friend's two
// pooled effects.
#include <array>
#include <string>
#include <vector>

namespace content {

// Registers them all (idempotent).
void RegisterRoadTemplates();
// The names the play scene's template catalogue lists.
const std::vector<std::string>& RoadCatalogueNames();
// The outline templates, in the order of the outline piece kinds.
std::array<std::string, 18> BoardOutlineTemplateNames();
inline constexpr const char* kTutorialOutlineTemplate = "TutorialOutlineEffect";
inline constexpr const char* kTutorialCursorTemplate = "TutorialGuideCursor";

}  // namespace content
