#pragma once
// The cipher of the local table files: AES-256 in ECB mode with PKCS#7 padding, Base64 outside.
// The file format requires ECB; the key is the build setting the shipped tables were made with.
#include <optional>
#include <string>
#include <string_view>

class DataEncryption {
public:
    // The pass phrase (32 ASCII characters, so a 256-bit key).
    static std::string_view key();

    static std::string EncryptString(std::string_view toEncrypt);
    // "" for empty input; nullopt (logged) for text that is not Base64 of a cipher text of this key.
    static std::optional<std::string> DecryptString(std::string_view toDecrypt);

    static std::string EncryptBytes(std::string_view bytes);
    static std::optional<std::string> DecryptBytes(std::string_view bytes);
};
