#pragma once
// "Game", the play scene: the board camera (the 9 x 9 board at 68 world units a cell in a portrait
// 720 x 1280 reference), the effect camera, the background, the board owner, the play controller,
// the input and swap assistants, the template catalogue with the slot, mark and tile templates,
// the idle-animation controller, the score table and the in-game panel, under the scene root
// SceneGame; and the play scene's music.
namespace content {

// Registers "Game", "GamePool" and every template they use; the game and the tests call it once.
void RegisterGameScenes();

}  // namespace content
