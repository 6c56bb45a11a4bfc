#pragma once
// Templates of the lobby's episode widgets: the folding episode row "EpisodeRow", its level ball
// "LevelBall", the cross-promotion row "EpisodeBanner" and the arrow "EpisodeArrow". The lobby lists
// its levels with the level grid; these are ready for a layout that places episode rows.
namespace content {

void RegisterEpisodeTemplates();

}  // namespace content
