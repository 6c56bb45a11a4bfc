/*
 * Encrypts and decrypts whole buffers with AES-256 in ECB mode through OpenSSL's EVP calls. Both
 * directions check the input first, then run init, update and final on a context of their own, so
 * calls share no state. The output buffer starts one block larger than the input and is cut to the
 * bytes actually written. Failures are logged and come back as an empty string or nullopt.
 */
#include "engine/io/Aes.h"

#include <fmt/format.h>
#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Debug.h"

namespace engine {
namespace {

struct ContextDeleter {
    // Frees the context on every return path, the early error returns included.
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};
using Context = std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter>;

bool KeyFits(std::string_view key) {
    if (key.size() == Aes::KeySize) return true;
    Debug::LogError(fmt::format("Aes: the key is {} bytes, AES-256 needs {}", key.size(), Aes::KeySize));
    return false;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string Aes::EncryptEcb(std::string_view key, std::string_view plain) {
    if (!KeyFits(key)) return {};
    // OpenSSL takes lengths as int, and the padding can add a full block, so the sum must still
    // fit.
    if (plain.size() > static_cast<std::size_t>(INT_MAX) - BlockSize) {
        Debug::LogError("Aes: the plain text is too long");
        return {};
    }
    Context context(EVP_CIPHER_CTX_new());
    // Padding adds 1 to 16 bytes: 5 bytes become 16, and 16 become 32.
    std::string out(plain.size() + BlockSize, '\0');
    int written = 0;
    int last = 0;
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    if (!context || EVP_EncryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_EncryptUpdate(context.get(), target, &written, Bytes(plain), static_cast<int>(plain.size())) != 1 ||
        EVP_EncryptFinal_ex(context.get(), target + written, &last) != 1) {
        Debug::LogError("Aes: encryption failed");
        return {};
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

std::optional<std::string> Aes::DecryptEcb(std::string_view key, std::string_view cipher) {
    if (!KeyFits(key)) return std::nullopt;
    // Padding gives even an empty text one block, so empty input cannot be a valid cipher text.
    if (cipher.empty() || cipher.size() % BlockSize != 0 || cipher.size() > static_cast<std::size_t>(INT_MAX)) {
        Debug::LogWarning(fmt::format("Aes: {} bytes is not a whole number of blocks", cipher.size()));
        return std::nullopt;
    }
    Context context(EVP_CIPHER_CTX_new());
    std::string out(cipher.size() + BlockSize, '\0');
    int written = 0;
    int last = 0;
    auto* target = reinterpret_cast<unsigned char*>(out.data());
    if (!context || EVP_DecryptInit_ex(context.get(), EVP_aes_256_ecb(), nullptr, Bytes(key), nullptr) != 1 ||
        EVP_DecryptUpdate(context.get(), target, &written, Bytes(cipher), static_cast<int>(cipher.size())) != 1) {
        Debug::LogError("Aes: decryption failed");
        return std::nullopt;
    }
    // The update holds back the last block until its padding is checked here. For a 20-byte text,
    // written is 16 and last is 4.
    if (EVP_DecryptFinal_ex(context.get(), target + written, &last) != 1) {
        Debug::LogWarning("Aes: bad padding (wrong key or damaged data)");
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written + last));
    return out;
}

}  // namespace engine
