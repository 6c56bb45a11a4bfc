#pragma once
// What the editor's number fields accept: a whole number from 0, in digits only.
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace oxbrite::gt::maptool {

inline std::optional<int> ReadWholeNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || at != end || value < 0) return std::nullopt;
    return value;
}

// A percent field: a whole number from 0 to 100.
inline std::optional<int> ReadPercent(const std::string& text) {
    const auto value = ReadWholeNumber(text);
    return value && *value <= 100 ? value : std::nullopt;
}

// A percent typed for entry index of values; false and the value kept for a bad text or index.
template <std::size_t N>
bool SetPercentAt(std::array<int, N>& values, int index, const std::string& text) {
    const auto value = ReadPercent(text);
    if (index < 0 || index >= static_cast<int>(N) || !value) return false;
    values[static_cast<std::size_t>(index)] = *value;
    return true;
}

// The menus' minus and plus buttons are named by the entry's digit, then "L" for minus or another
// letter for plus. The entry and the step; nothing for a name that is not of that form.
struct StepButton {
    int index = 0;
    int step = 0;
};
inline std::optional<StepButton> ReadStepButton(const std::string& name) {
    if (name.size() < 2 || name[0] < '0' || name[0] > '9') return std::nullopt;
    return StepButton{name[0] - '0', name[1] == 'L' ? -1 : 1};
}

}  // namespace oxbrite::gt::maptool
