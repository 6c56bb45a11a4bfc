/*
 * Builds random strings by mapping bytes from OpenSSL's generator onto an alphabet without
 * repeats. Bytes that would favour some characters are thrown away, so the loop refills its buffer
 * until the length is reached; length 0 gives an empty string without drawing.
 */
#include "frame/RandomStringGenerator.h"

#include <openssl/rand.h>

#include <array>

#include "engine/core/Debug.h"
#include "frame/StringUtil.h"

std::optional<std::string> RandomStringGenerator::RandomString(int length, std::string_view allowedChars) {
    if (length < 0) {
        engine::Debug::LogError("length: length cannot be less than zero.");
        return std::nullopt;
    }
    if (allowedChars.empty()) {
        engine::Debug::LogError("allowedChars may not be empty.");
        return std::nullopt;
    }
    // Repeats are dropped so that "aab" gives a and b equal chances.
    std::string alphabet;
    for (char c : allowedChars)
        if (alphabet.find(c) == std::string::npos) alphabet += c;
    constexpr int kMax = 256;
    if (alphabet.size() > kMax) {
        engine::Debug::LogError(StringUtil::Format("allowedChars may contain no more than {0} characters.", {kMax}));
        return std::nullopt;
    }
    const int n = static_cast<int>(alphabet.size());
    // The largest multiple of n within 256. With 62 characters it is 248: bytes 248 to 255 are
    // skipped, else the first 8 characters would come up five times in 256 instead of four.
    const int limit = n * (256 / n);
    std::string result;
    std::array<unsigned char, 128> buffer{};
    while (static_cast<int>(result.size()) < length) {
        if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1) {
            engine::Debug::LogError("RandomString: the random source failed");
            return std::nullopt;
        }
        for (unsigned char b : buffer) {
            if (static_cast<int>(result.size()) >= length) break;
            if (b < limit) result += alphabet[b % n];
        }
    }
    return result;
}
