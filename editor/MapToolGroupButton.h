#pragma once
// What the editor's moving and rotating group buttons share: the grid position a button stands
// for, whether a group is placed on it, and whether it can be pressed now. A button that can be
// pressed shows its own picture and catches the pointer there; one that cannot lets the pointer
// through to the grid.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}

namespace oxbrite::gt::maptool {

class MapToolGroupButton : public engine::Component {
public:
    void SetPressable(bool pressable);
    bool Pressable() const;

    // The width of one cell in the button's units (scene data).
    float cellSize = 50;
    int posX = 0;
    int posY = 0;
    bool IsSelected = false;
    int SizeWidth = 1;
    int SizeHeight = 1;
    // The button's own picture: shown while it can be pressed (a press on a placed group removes it).
    engine::Ref<engine::Image> ImageUsable;
};

}  // namespace oxbrite::gt::maptool
