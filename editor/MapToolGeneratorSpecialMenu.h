#pragma once
// The editor's special-drop menu. Its panel comes with the level editor; it lists the special-drop
// codes in the order the board records number them.
#include <string_view>

#include "level/SpecialDropCodes.h"

namespace oxbrite::gt::maptool {

class MapToolGeneratorSpecialMenu {
public:
    static constexpr const auto& blockListNames = SpecialDropCodes::names;

    // The row of a special-drop code, -1 for a code outside the table.
    static int GetGeneratorSpecialBlockIndex(std::string_view code) { return SpecialDropCodes::IndexOf(code); }
};

}  // namespace oxbrite::gt::maptool
