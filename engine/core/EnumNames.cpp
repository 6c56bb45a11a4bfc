/*
 * Parses the text of an enumerator list once into name and value pairs, then answers lookups in
 * both directions by scanning them in declaration order, so of two names with the same value the
 * first declared is returned.
 */
#include "engine/core/EnumNames.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

EnumInfo::EnumInfo(std::string_view declaration) {
    std::int64_t next = 0;
    std::size_t start = 0;
    while (start <= declaration.size()) {
        std::size_t comma = declaration.find(',', start);
        if (comma == std::string_view::npos) comma = declaration.size();
        std::string_view item = Trim(declaration.substr(start, comma - start));
        start = comma + 1;
        if (item.empty()) continue;
        std::string_view name = item;
        const std::size_t eq = item.find('=');
        // Without a literal the value is the previous one plus 1: "None = -1, Title, Lobby = 0x10,
        // Last" gives -1, 0, 16, 17.
        std::int64_t value = next;
        if (eq != std::string_view::npos) {
            name = Trim(item.substr(0, eq));
            // strtoll needs terminated text, which a string_view does not promise. Base 0 lets the
            // prefix choose between decimal and hex.
            const std::string literal(Trim(item.substr(eq + 1)));
            value = std::strtoll(literal.c_str(), nullptr, 0);
        }
        entries_.emplace_back(std::string(name), value);
        next = value + 1;
    }
}

// The pointer leads into entries_, so it must not outlive this EnumInfo.
const std::string* EnumInfo::FindName(std::int64_t value) const {
    for (const auto& [name, v] : entries_)
        if (v == value) return &name;
    return nullptr;
}

std::string EnumInfo::Name(std::int64_t value) const {
    if (const std::string* name = FindName(value)) return *name;
    return std::to_string(value);
}

std::optional<std::int64_t> EnumInfo::Value(std::string_view name) const {
    for (const auto& [n, v] : entries_)
        if (n == name) return v;
    return std::nullopt;
}

}  // namespace engine
