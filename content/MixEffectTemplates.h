#pragma once
// The pooled templates of the combinations of two special pieces: one effect object per entry of
// the combination table ("SimpleSimpleMixEffect", "RainbowHBombMixEffect", ...), the rainbow-use
// and two-rainbow make objects of the "Blocks" pool, and the blasts, bolt and ring wave of the
// "GameEffect" pool.

namespace content {

// Called by RegisterPieceTemplates.
void RegisterMixEffectTemplates();

}  // namespace content
