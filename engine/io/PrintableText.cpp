/*
 * Escapes text in one pass over its bytes. The escaper and the yes/no check share one test for
 * control bytes, though a backslash is escaped without counting as control.
 */
#include "engine/io/PrintableText.h"

#include <algorithm>

namespace engine {
namespace {
bool IsControl(char c) {
    // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and pass as below 0x20
    // without this cast.
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}
}  // namespace

std::string PrintableText(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (IsControl(c)) {
                    const auto byte = static_cast<unsigned char>(c);
                    out += "\\x";
                    // High digit first: 0x1b gives 1, then b.
                    out += kHex[byte >> 4];
                    out += kHex[byte & 0xf];
                } else {
                    out += c;
                }
        }
    }
    return out;
}

bool HasControlCharacter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsControl);
}

}  // namespace engine
