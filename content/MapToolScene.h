#pragma once
// "MapTool", the level editor's scene, opened directly: the frame objects, the editor's manager
// with the 9 x 9 grid of cell objects (named "<row>x<column>"), the chosen-item indicator, the
// message line, the tab container with a palette per tab and the generator menus, under the
// scene root SceneMapTool. Every picture of a palette key or a cell layer is the game's own art.
#include <map>
#include <memory>
#include <string>

namespace engine {
class Sprite;
}

namespace content {

// Registers "MapTool" and the templates of the generator menu rows.
void RegisterMapToolScene();

// Opens "MapTool" as the first scene; once every level is loaded the editor opens that level.
void OpenMapTool(int level = 1);

// The picture of every key the editor looks up: chip and obstacle codes, tile and mark keys,
// the palette items; and the rescue footprints by "RB" + width + height.
std::map<std::string, std::shared_ptr<engine::Sprite>> MapToolSprites();
std::map<std::string, std::shared_ptr<engine::Sprite>> MapToolFootprints();

}  // namespace content
