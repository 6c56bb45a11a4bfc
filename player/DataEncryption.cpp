/*
 * Encrypts and decrypts text with the table key. The byte methods do the cipher work, and the
 * string methods wrap them in Base64, so both pairs share one key and one format. Failures come
 * back as nullopt with a log line.
 */
#include "player/DataEncryption.h"

#include "engine/core/Debug.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "player/TableSettings.h"

std::string_view DataEncryption::key() {
    return kTablePassPhrase;
}

std::string DataEncryption::EncryptString(std::string_view toEncrypt) {
    return engine::Base64::Encode(EncryptBytes(toEncrypt));
}

std::optional<std::string> DataEncryption::DecryptString(std::string_view toDecrypt) {
    if (toDecrypt.empty()) return std::string();
    // Padded Base64 comes in groups of four characters, so a text of 10 characters is refused
    // before decoding.
    if (toDecrypt.size() % 4 != 0) {
        engine::Debug::Log("Convert.FromBase64String length not match");
        return std::nullopt;
    }
    const auto bytes = engine::Base64::Decode(toDecrypt);
    if (!bytes) {
        engine::Debug::LogWarning("decrypt failed : the text is not Base64");
        return std::nullopt;
    }
    return DecryptBytes(*bytes);
}

std::string DataEncryption::EncryptBytes(std::string_view bytes) {
    return engine::Aes::EncryptEcb(key(), bytes);
}

std::optional<std::string> DataEncryption::DecryptBytes(std::string_view bytes) {
    auto plain = engine::Aes::DecryptEcb(key(), bytes);
    if (!plain) engine::Debug::LogWarning("decrypt failed : the cipher text does not decipher with the table key");
    return plain;
}
