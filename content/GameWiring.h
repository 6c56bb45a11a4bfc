#pragma once
// Connects the seams the lower layers declare to the higher layers that serve them: the game
// facts the services read, the analytics' hearing of scene changes, the in-game panel's hearing
// of booster counts. Every start calls it (the game, the headless game and the test fixtures,
// through the scene registrations); calling it again changes nothing.
namespace content {

void WireGameLayers();

}  // namespace content
