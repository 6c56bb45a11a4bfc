#pragma once
// The pooled templates of the candy: its rolling effects and after-effects, the candy-made bomb
// and row-and-column blasts of the "Blocks" pool, the make objects and rollers of small and
// large candies, and the crush, make, carried-line and blast effects of the "GameEffect" pool.

namespace content {

// Called by RegisterPieceTemplates.
void RegisterCandyTemplates();

}  // namespace content
