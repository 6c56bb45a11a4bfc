/*
 * Turns bytes into Base64 text and back through OpenSSL's block functions, which take and return
 * int lengths. Encoding sizes a buffer, fills it and trims it to the count returned. Decoding
 * strips blanks and checks the text strictly before OpenSSL sees it, then cuts off the bytes that
 * padding stood for.
 */
#include "engine/io/Base64.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>

#include "engine/core/Debug.h"

namespace engine {
namespace {

bool InAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::nullopt_t Reject(std::string_view why) {
    Debug::LogWarning(fmt::format("Base64: {}", why));
    return std::nullopt;
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    // Three bytes become four characters, so this bound on the input keeps the output length
    // within the int that EVP_EncodeBlock returns.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) / 4 * 3) {
        Debug::LogError("Base64: input too long");
        return {};
    }
    // The extra byte is for the NUL that EVP_EncodeBlock appends: 5 bytes need 8 characters, so 9
    // are reserved and the resize drops the last.
    std::string out((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written =
        EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
    return out;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    // EVP_DecodeBlock is lax about padding and blanks, so check the text first.
    std::string clean;
    clean.reserve(text.size());
    for (char c : text)
        if (!IsSpace(c)) clean += c;
    if (clean.size() % 4 != 0) return Reject("length is not a multiple of 4");
    if (clean.size() > static_cast<std::size_t>(INT_MAX)) return Reject("input too long");
    std::size_t padding = 0;
    for (std::size_t i = 0; i < clean.size(); ++i) {
        const char c = clean[i];
        if (c == '=') {
            // '=' may stand only in the last two places, and in the last but one only before
            // another '='. "QQ==" passes; "Q=Q=" fails at index 1.
            if (i + 2 < clean.size() || (i + 2 == clean.size() && clean.back() != '='))
                return Reject("padding in the middle");
            ++padding;
        } else if (!InAlphabet(c)) {
            return Reject(fmt::format("invalid character 0x{:02x}", static_cast<unsigned char>(c)));
        }
    }
    // "QQ==" fills 3 bytes here; taking off its padding of 2 leaves the single byte "A".
    std::string out(clean.size() / 4 * 3, '\0');
    const int written =
        EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                        reinterpret_cast<const unsigned char*>(clean.data()), static_cast<int>(clean.size()));
    if (written < 0) return Reject("invalid text");
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<std::size_t>(written) - padding);
    return out;
}

}  // namespace engine
