#pragma once
// The 27 special-drop codes in their fixed order: the board records number a generator's
// special-drop rows by it, and the level editor's special-drop menu lists them so.
#include <array>
#include <cstddef>
#include <string_view>

class SpecialDropCodes {
public:
    static constexpr std::array<std::string_view, 27> names{
        "N1",  "N2",  "N3",  "N4",  "N5",  "N6",  "N1H", "N2H", "N3H", "N4H", "N5H", "N6H", "N1V", "N2V",
        "N3V", "N4V", "N5V", "N6V", "N1B", "N2B", "N3B", "N4B", "N5B", "N6B", "N0W", "N0L", "N0R"};

    // The row of a special-drop code, -1 for a code outside the table.
    static constexpr int IndexOf(std::string_view code) {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i] == code) return static_cast<int>(i);
        return -1;
    }
};
