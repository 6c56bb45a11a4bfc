/*
 * Computes MD5 and SHA-256 digests with OpenSSL's one-call EVP_Digest and spells bytes as hex. A
 * failed digest is logged and returned as an empty string, which the hex forms turn into empty
 * text.
 */
#include "engine/io/Hash.h"

#include <openssl/evp.h>

#include "engine/core/Debug.h"

namespace engine {
namespace {

std::string Digest(const EVP_MD* type, std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (!type || EVP_Digest(bytes.data(), bytes.size(), digest, &length, type, nullptr) != 1) {
        Debug::LogError("Hash: digest failed");
        return {};
    }
    return std::string(reinterpret_cast<const char*>(digest), length);
}

}  // namespace

std::string Hash::Md5(std::string_view bytes) {
    return Digest(EVP_md5(), bytes);
}
std::string Hash::Sha256(std::string_view bytes) {
    return Digest(EVP_sha256(), bytes);
}
std::string Hash::Md5Hex(std::string_view bytes) {
    return ToHex(Md5(bytes));
}
std::string Hash::Sha256Hex(std::string_view bytes) {
    return ToHex(Sha256(bytes));
}

std::string Hash::ToHex(std::string_view bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    // The unsigned type keeps both table indexes within 0 to 15: 0xaf gives 10 and 15, hence "af".
    for (unsigned char b : bytes) {
        text += kDigits[b >> 4];
        text += kDigits[b & 0x0f];
    }
    return text;
}

}  // namespace engine
