#pragma once
// The editor's special-drop menu. Its panel comes with the level editor; its fixed table of the
// 27 special-drop codes is shared with the board reader, which numbers special-drop rows by it.
#include <array>
#include <string_view>

namespace oxbrite::gt::maptool {

class MapToolGeneratorSpecialMenu {
public:
    static constexpr std::array<std::string_view, 27> blockListNames{
        "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
        "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

    // The row of a special-drop code, -1 for a code outside the table.
    static int GetGeneratorSpecialBlockIndex(std::string_view code) {
        for (std::size_t i = 0; i < blockListNames.size(); ++i)
            if (blockListNames[i] == code) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace oxbrite::gt::maptool
