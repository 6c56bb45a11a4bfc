/*
 * Text helpers for formatting, appending and splitting; Split keeps null (nothing to split) apart
 * from an empty list.
 */
#include "frame/StringUtil.h"

std::string StringUtil::Format(std::string_view format, std::span<const engine::FormatArg> args) {
    if (args.empty()) return std::string(format);
    return engine::FormatList(format, args);
}

void StringUtil::Append(std::string& src, std::string_view args) {
    if (args.empty()) return;
    src += args;
}

void StringUtil::Append(std::optional<std::string>& src, std::string_view args) {
    if (args.empty()) return;
    // A null src counts as empty text here, but an empty args has already returned and left it
    // null.
    src = src.value_or(std::string()) + std::string(args);
}

std::optional<std::vector<std::string>> StringUtil::Split(std::string_view input, std::string_view separator,
                                                          StringSplitOptions options) {
    if (input.empty() || separator.empty()) return std::nullopt;
    std::vector<std::string> parts;
    std::string current;
    for (char c : input) {
        // Each separator character closes a piece: "a,,b" at "," gives "a", "", "b", or "a", "b"
        // with RemoveEmptyEntries.
        if (separator.find(c) != std::string_view::npos) {
            if (!current.empty() || options != StringSplitOptions::RemoveEmptyEntries) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    // The last piece has no separator after it, so the loop never stores it.
    if (!current.empty() || options != StringSplitOptions::RemoveEmptyEntries) parts.push_back(current);
    return parts;
}
