#pragma once
// Base64 with the standard alphabet and '=' padding (RFC 4648 section 4).
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Base64 {
public:
    // One line, no breaks.
    static std::string Encode(std::string_view bytes);
    // Spaces, tabs and line breaks anywhere are skipped. Characters outside the alphabet,
    // missing padding or padding in the middle give nullopt with a warning.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace engine
