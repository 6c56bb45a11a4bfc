#pragma once
// "LevelTestTool", the level-test tool's scene, opened directly: the frame objects and the start
// panel (start level, end level and time scale, the start button, the lines of the test) under
// the scene root SceneLevelTestToolStart, and the label shown while a test runs, which stays over
// the play scene.
namespace content {

void RegisterLevelTestToolScene();

}  // namespace content
