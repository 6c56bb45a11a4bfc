#pragma once
// The templates of the obstacles that act by themselves and of their effects: the crows
// ("Eff_Crow_idle", "Eff_MC_idle"), the slime parent and child ("Obstacle_Slime_body_idle",
// "Obstacle_Slime_idle"), the jam bottles ("Eff_jam_R" ... "Eff_jam_P"), the pastry bag
// ("Obstacle_pastrybag_idle"), the crows' objects of the "GamePlaying" pool and the effects of the
// "GameEffect" pool that the slimes, bottles and bags show.
namespace content {

// Registers them (called by RegisterObstacleTemplates).
void RegisterActingObstacleTemplates();

}  // namespace content
