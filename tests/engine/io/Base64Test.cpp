/*
 * Checks Base64 in both directions with a table of byte and text pairs, then covers the whitespace
 * that decoding skips and the malformed texts that it answers with nullopt and one warning.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Base64.h"

namespace {

using engine::Base64;

struct Base64Case {
    std::string bytes;
    std::string text;
};

class Base64RoundTrip : public ::testing::TestWithParam<Base64Case> {};

TEST_P(Base64RoundTrip, EncodesAndDecodes) {
    EXPECT_EQ(Base64::Encode(GetParam().bytes), GetParam().text);
    EXPECT_EQ(Base64::Decode(GetParam().text), GetParam().bytes);
}

// One byte left over after the groups of three gives two '=' and two bytes give one. The strings
// with explicit lengths keep a leading zero byte and reach the '+' and '/' digits.
INSTANTIATE_TEST_SUITE_P(Padding, Base64RoundTrip,
                         ::testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="}, Base64Case{"fo", "Zm8="},
                                           Base64Case{"foo", "Zm9v"}, Base64Case{"foob", "Zm9vYg=="},
                                           Base64Case{std::string("\0\xff\xfe", 3), "AP/+"},
                                           Base64Case{std::string("\xfb\xff", 2), "+/8="}));

TEST(Base64, DecodeSkipsLineBreaksAndSpaces) {
    EXPECT_EQ(Base64::Decode("Zm9v\r\nYmFy\n"), "foobar");
    EXPECT_EQ(Base64::Decode(" Zm 9v Yg= =\t"), "foob");
    const std::string long_(200, 'x');
    std::string wrapped = Base64::Encode(long_);
    // The step is 65 because each inserted break shifts the rest by one: 268 characters get breaks
    // at 64, 129, 194 and 259.
    for (std::size_t i = 64; i < wrapped.size(); i += 65) wrapped.insert(i, "\n");
    EXPECT_EQ(Base64::Decode(wrapped), long_);
}

TEST(Base64, DecodeRejectsInvalidText) {
    engine::Debug::SetEchoEnabled(false);
    const char* rejected[] = {"Zg", "Zg=", "Z===", "Zg==Zg==", "Zm9v!A==", "Zm-_", "====", "Zm=v", "Zm9\x80"};
    for (const char* text : rejected) {
        // A fresh capture for each text keeps the count from adding up over the loop.
        engine::LogCapture log;
        EXPECT_EQ(Base64::Decode(text), std::nullopt) << text;
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1) << text;
    }
}

}  // namespace
