/*
 * Writes the crash record as one line of pure ASCII JSON. Every text passes through Ascii before
 * it reaches the JSON library, which also keeps dump from throwing on broken UTF-8.
 */
#include "services/LogJson.h"

#include <nlohmann/json.hpp>

namespace {

// Each character outside ASCII (one UTF-8 sequence, or one stray byte) becomes one "?".
std::string Ascii(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            ++i;
            continue;
        }
        // The lead byte gives the expected length, and the loop takes only continuation bytes that
        // are really there. The bytes C3 A9 give one "?"; E2 82 followed by "A" gives "?A", so a
        // cut sequence does not swallow the next character.
        std::size_t length = byte >= 0xF0 && byte < 0xF8 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
        std::size_t taken = 1;
        while (taken < length && i + taken < text.size() &&
               (static_cast<unsigned char>(text[i + taken]) & 0xC0) == 0x80)
            ++taken;
        out += '?';
        i += taken;
    }
    return out;
}

}  // namespace

std::string LogJson::ToAsciiJson() const {
    // The ordered type keeps the members as inserted; the plain one would sort them by key.
    nlohmann::ordered_json record;
    record["AppName"] = Ascii(AppName);
    record["AppVersion"] = Ascii(AppVersion);
    record["CCID"] = Ascii(CCID);
    record["Device"] = Ascii(Device);
    record["DeviceUniqueKey"] = Ascii(DeviceUniqueKey);
    record["ExceptionLog"] = Ascii(ExceptionLog);
    record["OS"] = Ascii(OS);
    record["UID"] = Ascii(UID);
    record["UserName"] = Ascii(UserName);
    return record.dump();
}
