#pragma once
// "SwitcherDemo": a first scene with the app frame that moves to a title and a lobby of its
// own behind the curtain, each with a button to the other and one that opens a popup. The
// title and lobby builders are registered only where the game has none yet.
namespace content {

void RegisterSwitcherDemo();

}  // namespace content
