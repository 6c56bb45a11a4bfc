#pragma once
// The editor's top bar. It comes with the level editor; the level data only asks it to reopen a level.
#include "engine/core/Component.h"

namespace oxbrite::gt::maptool {

class MapToolTopMenu : public engine::Component {
public:
    // Opens that level in the editor.
    void ChangeLevel(int /*gid*/) {}
};

}  // namespace oxbrite::gt::maptool
