#pragma once
// The scenes of the start-up and the lobby: "FirstLoad" (the frame objects and the splash),
// "Title" (the growing logo) and "Lobby" (the level grid, the lobby's buttons), and the template
// of one level cell.
namespace content {

void RegisterStartScenes();
// Opens the first scene; the start-up runs from there.
void OpenFirstScene();

}  // namespace content
