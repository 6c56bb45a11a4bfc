#pragma once
// AES-256 in ECB mode with PKCS#7 padding, the cipher the game's stored and exchanged data
// uses. ECB leaks which 16-byte blocks repeat; it is here for compatibility with that data,
// not as a choice for anything new.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Aes {
public:
    static constexpr std::size_t KeySize = 32;
    static constexpr std::size_t BlockSize = 16;

    // The cipher text (a whole number of blocks, at least one). A key that is not 32 bytes
    // logs an error and gives "".
    static std::string EncryptEcb(std::string_view key, std::string_view plain);
    // The plain text; nullopt for a wrong key size (logged as an error), a length that is
    // not a whole number of blocks, or bad padding (logged as a warning). A wrong key
    // usually shows as bad padding, but one time in a few hundred it decrypts to garbage.
    static std::optional<std::string> DecryptEcb(std::string_view key, std::string_view cipher);
};

}  // namespace engine
