#pragma once
// "GamePool": the scene loaded once before the first play scene, holding the "Blocks" pool
// (pieces) and the "GameEffect" pool (effects, floating scores, notices); and the template
// "PrefabGamePlayingPool", whose copy is the "GamePlaying" pool of one play scene.
namespace content {

void RegisterGamePoolScene();

}  // namespace content
