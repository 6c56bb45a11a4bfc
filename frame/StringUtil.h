#pragma once
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Format.h"

enum class StringSplitOptions { None = 0, RemoveEmptyEntries = 1 };

class StringUtil {
public:
    // Composite formatting; with no arguments the format comes back unchanged (braces untouched).
    static std::string Format(std::string_view format, std::span<const engine::FormatArg> args);
    static std::string Format(std::string_view format, std::initializer_list<engine::FormatArg> args) {
        return Format(format, std::span<const engine::FormatArg>(args.begin(), args.size()));
    }
    static std::string Format(std::string_view format) { return std::string(format); }

    // src becomes src followed by args, unless args is missing or empty.
    static void Append(std::string& src, std::string_view args);
    static void Append(std::optional<std::string>& src, std::string_view args);

    // Splits at every character of separator; null when input or separator is empty.
    static std::optional<std::vector<std::string>> Split(std::string_view input, std::string_view separator,
                                                         StringSplitOptions options);
};
