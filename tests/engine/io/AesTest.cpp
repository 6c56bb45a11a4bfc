/*
 * Compares AES encryption in ECB mode with known ciphertexts, then checks round trips, damaged
 * input and wrong key sizes, and ends with a few digests. The fixture turns the log echo off and
 * holds a 32-byte key that most cases share. A failure shows in two ways, the returned value and
 * the number of log entries, so a LogCapture has to exist before the calls it counts.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Hash.h"

namespace {

using engine::Aes;

std::string FromHex(std::string_view hex) {
    std::string bytes;
    // Needs two digits for a byte, so an odd digit at the end is dropped.
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
    return bytes;
}

class AesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEchoEnabled(false); }
    const std::string key_ = FromHex("000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
};

TEST_F(AesTest, MatchesTheNistEcbVector) {
    // SP 800-38A F.1.5, block 1; the second block is the full block of padding.
    const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string cipher = Aes::EncryptEcb(key, FromHex("6bc1bee22e409f96e93d7e117393172a"));
    EXPECT_EQ(engine::Hash::ToHex(cipher), "f3eed1bdb5d2a03c064b5a7e3db181f84c45dfb3b3b484ec35b0512dc8c1c4d6");
}

TEST_F(AesTest, MatchesOpenSslCommandLine) {
    // openssl enc -aes-256-ecb -K 000102...1f -nosalt | base64
    const std::string expected = "vORkaeL3q2t+p2e9MlJSmvyEebjZbMF2ZOXwt2uVUOqWxafSawye/WlKCWpGlxpG";
    const std::string plain = "The quick brown fox jumps over the lazy dog";
    EXPECT_EQ(engine::Base64::Encode(Aes::EncryptEcb(key_, plain)), expected);
    EXPECT_EQ(Aes::DecryptEcb(key_, *engine::Base64::Decode(expected)), plain);
}

TEST_F(AesTest, RoundTripsEveryLengthAroundABlock) {
    for (std::size_t length : {0u, 1u, 15u, 16u, 17u, 31u, 32u, 33u, 1000u}) {
        std::string plain(length, '\0');
        for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<char>(i * 7);
        const std::string cipher = Aes::EncryptEcb(key_, plain);
        // Padding adds at least one byte, so a full last block gains another: 15 bytes give 16, 16
        // give 32 and 1000 give 1008.
        EXPECT_EQ(cipher.size(), (length / 16 + 1) * 16) << length;
        EXPECT_EQ(Aes::DecryptEcb(key_, cipher), plain) << length;
    }
}

TEST_F(AesTest, BadPaddingAndDamagedInputGiveNullopt) {
    // The first block of a two-block message ends in 'x', which is no valid padding.
    const std::string cipher = Aes::EncryptEcb(key_, "0123456789abcdex");
    ASSERT_EQ(cipher.size(), 32u);
    engine::LogCapture log;
    // The code of 'x' is 120, more than the 16 bytes a block can hold, so it cannot be a padding
    // length.
    EXPECT_EQ(Aes::DecryptEcb(key_, cipher.substr(0, 16)), std::nullopt);
    EXPECT_EQ(Aes::DecryptEcb(key_, cipher.substr(0, 31)), std::nullopt);
    EXPECT_EQ(Aes::DecryptEcb(key_, ""), std::nullopt);
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 3);

    std::string otherKey = key_;
    otherKey[0] ^= 1;
    // Padding can look valid by chance after decryption with another key, so the test accepts
    // nullopt or other bytes, just not the original text.
    EXPECT_NE(Aes::DecryptEcb(otherKey, cipher), std::optional<std::string>("0123456789abcdex"));
}

TEST_F(AesTest, WrongKeySizeIsAnError) {
    engine::LogCapture log;
    // An empty string can only mean failure here, because even empty plaintext encrypts to 16
    // bytes.
    EXPECT_EQ(Aes::EncryptEcb(key_.substr(0, 16), "data"), "");
    EXPECT_EQ(Aes::DecryptEcb(key_ + "x", std::string(16, 'a')), std::nullopt);
    EXPECT_EQ(log.CountOf(engine::LogType::Error), 2);
}

TEST(Hash, KnownDigests) {
    EXPECT_EQ(engine::Hash::Md5Hex("hello"), "5d41402abc4b2a76b9719d911017c592");
    EXPECT_EQ(engine::Hash::Sha256Hex("hello"), "2cf24dba5fb0a30e26e83b2ac5b9e29e1b161e5c1fa7425e73043362938b9824");
    EXPECT_EQ(engine::Hash::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Sha256 returns raw bytes rather than hex, so its 32 bytes fit as a key directly.
    EXPECT_EQ(engine::Hash::Sha256("key").size(), Aes::KeySize);
}

}  // namespace
