#pragma once
// Composite formatting in the .NET style the game's texts are written in:
//
//   engine::Format("{0} of {1:00}", done, total)      -> "3 of 07"
//   engine::Format("{0,-8}|{1:N0}", name, score)      -> "Ann     |12,345"
//
// Items are {index[,alignment][:format]}; "{{" and "}}" stand for single braces.
// Numbers take the standard formats D, F, N, E, G, R (floating point only) and X,
// each with an optional precision ("D2", "F1", "N0", "X8"), or a custom picture built
// from 0 # . , % and literal text ("00", "#,##0", "0.0#", "#,0;(#,0);zero").
// Formatting is culture invariant ('.' decimal point, ',' group separator). Midpoints
// round away from zero, and doubles are first taken to 15 significant digits (floats to
// 7), so 1.005 prints "1.01" with F2 and 0.1 + 0.2 prints "0.3".
//
// A malformed composite string, an index without an argument or a format that does not
// apply to the argument logs a warning and gives back the composite text unchanged.
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

// One argument of Format, reduced to what the formatter needs.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Double, Float, Bool, Char, Text };

    template <std::integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char> && !std::same_as<T, wchar_t> &&
             !std::same_as<T, char8_t> && !std::same_as<T, char16_t> && !std::same_as<T, char32_t>) FormatArg(T value)
        : size_(static_cast<int>(sizeof(T))) {
        if constexpr (std::is_signed_v<T>) {
            kind_ = Kind::Signed;
            signed_ = value;
        } else {
            kind_ = Kind::Unsigned;
            unsigned_ = value;
        }
    }
    template <typename T>
    requires std::is_enum_v<T> FormatArg(T value) : FormatArg(static_cast<std::underlying_type_t<T>>(value)) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(long double value) : kind_(Kind::Double), double_(static_cast<double>(value)) {}
    FormatArg(float value) : kind_(Kind::Float), double_(value) {}
    FormatArg(bool value) : kind_(Kind::Bool), bool_(value) {}
    FormatArg(char value) : kind_(Kind::Char), char_(value) {}
    FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}
    FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
    FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
    // Engine value types (DateTime, TimeSpan...) print their invariant text.
    template <typename T>
    requires requires(const T& t) {
        { t.ToString() } -> std::convertible_to<std::string>;
    }
    FormatArg(const T& value) : kind_(Kind::Text), owned_(value.ToString()), ownsText_(true) {}

    Kind kind() const { return kind_; }
    std::int64_t signedValue() const { return signed_; }
    std::uint64_t unsignedValue() const { return unsigned_; }
    double doubleValue() const { return double_; }
    bool boolValue() const { return bool_; }
    char charValue() const { return char_; }
    std::string_view text() const { return ownsText_ ? std::string_view(owned_) : text_; }
    // Width in bytes of an integer argument (hex of a negative number is its two's complement).
    int size() const { return size_; }

private:
    Kind kind_ = Kind::Text;
    std::int64_t signed_ = 0;
    std::uint64_t unsigned_ = 0;
    double double_ = 0.0;
    bool bool_ = false;
    char char_ = 0;
    int size_ = 8;
    std::string_view text_;
    std::string owned_;
    bool ownsText_ = false;
};

// Formats with the arguments already converted; what Format() calls.
std::string FormatList(std::string_view composite, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view composite, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(composite, {});
    } else {
        const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
        return FormatList(composite, list);
    }
}

// One value with one format, like value.ToString(format) ("" is the default text).
// A format that does not apply logs a warning and gives the default text.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

}  // namespace engine
