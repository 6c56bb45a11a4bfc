/*
 * Compares the text engine::Format produces with fixed expected strings. Three value tables feed
 * one parameterised test: the Format calls run while the tables are built, so the test body only
 * compares two finished strings. A separate test feeds malformed format strings and checks that
 * the input comes back as it was with one warning. The last test calls FormatValue, which takes a
 * bare format without braces.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Format.h"

namespace {

struct FormatCase {
    std::string expected;
    std::string actual;
};

// Googletest finds this overload by argument-dependent lookup and uses it to describe a parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << '"' << c.expected << '"';
}

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, WritesTheDotNetText) {
    EXPECT_EQ(GetParam().actual, GetParam().expected);
}

using engine::Format;

// Covers braces, argument order and alignment. Doubled braces are literal, so "{{{0}}}" with 7
// gives "{7}" while "{{0}}" gives "{0}" and uses no argument. Alignment is a minimum width: "ab"
// in width 1 is not cut. Width counts characters, not bytes, so the two-byte "é" in width 3 gets
// two spaces. A null C string becomes empty text, and a numeric format on a string is ignored.
INSTANTIATE_TEST_SUITE_P(
    Items, FormatTable,
    ::testing::Values(FormatCase{"7", Format("{0}", 7)}, FormatCase{"b a b", Format("{1} {0} {1}", "a", "b")},
                      FormatCase{"True/False", Format("{0}/{1}", true, false)},
                      FormatCase{"x=", Format("x={0}", static_cast<const char*>(nullptr))},
                      FormatCase{"{7}", Format("{{{0}}}", 7)}, FormatCase{"{0}", Format("{{0}}", 7)},
                      FormatCase{"[   42]", Format("[{0,5}]", 42)}, FormatCase{"[42   ]", Format("[{0,-5}]", 42)},
                      FormatCase{"[  007]", Format("[{0,5:000}]", 7)}, FormatCase{"[ab]", Format("[{0,1}]", "ab")},
                      FormatCase{"[é  ]", Format("[{0,-3}]", "é")},
                      FormatCase{"abc", Format("{0:D5}", std::string("abc"))}));

INSTANTIATE_TEST_SUITE_P(
    Standard, FormatTable,
    ::testing::Values(
        FormatCase{"05", Format("{0:D2}", 5)}, FormatCase{"-005", Format("{0:D3}", -5)},
        FormatCase{"123", Format("{0:d2}", 123)}, FormatCase{"-9223372036854775808", Format("{0:D}", INT64_MIN)},
        FormatCase{"18446744073709551615", Format("{0}", UINT64_MAX)}, FormatCase{"3", Format("{0:F0}", 2.5)},
        FormatCase{"-3", Format("{0:F0}", -2.5)}, FormatCase{"0.13", Format("{0:F2}", 0.125)},
        FormatCase{"1.01", Format("{0:F2}", 1.005)}, FormatCase{"0", Format("{0:F0}", -0.4)},
        FormatCase{"1234.00", Format("{0:F}", 1234)}, FormatCase{"1,234,567", Format("{0:N0}", 1234567)},
        FormatCase{"-1,234.57", Format("{0:N}", -1234.5678)}, FormatCase{"999", Format("{0:N0}", 999)},
        FormatCase{"1,000", Format("{0:N0}", 999.5)}, FormatCase{"FF", Format("{0:X}", 255)},
        FormatCase{"00ff", Format("{0:x4}", 255)}, FormatCase{"FFFFFFFF", Format("{0:X}", -1)},
        FormatCase{"FF", Format("{0:X}", static_cast<std::int8_t>(-1))},
        FormatCase{"1.234568E+004", Format("{0:E}", 12345.678)}, FormatCase{"0.3", Format("{0}", 0.1 + 0.2)},
        FormatCase{"0.1", Format("{0}", 0.1f)}, FormatCase{"1E+15", Format("{0}", 1e15)},
        FormatCase{"123456789012345", Format("{0}", 123456789012345.0)}, FormatCase{"1E-05", Format("{0}", 0.00001)},
        FormatCase{"0.0001", Format("{0}", 0.0001)}, FormatCase{"1E+07", Format("{0}", 1e7f)},
        FormatCase{"1.2E+04", Format("{0:G2}", 12345)}, FormatCase{"0.30000000000000004", Format("{0:R}", 0.1 + 0.2)},
        FormatCase{"NaN Infinity -Infinity", Format("{0} {1:F2} {2:0}", NAN, INFINITY, -INFINITY)}));

// A comma right after the last digit place divides by 1000: 1234567 becomes 1234.567 and then
// 1235. The negative section supplies its own sign, so -5 gives "(5)" and not "-(5)". The zero
// section is chosen after rounding, which is why 0.2 under "0" prints "zero". A "#" prints nothing
// for a missing digit, so 0 under "#" is empty.
INSTANTIATE_TEST_SUITE_P(
    Custom, FormatTable,
    ::testing::Values(FormatCase{"07", Format("{0:00}", 7)}, FormatCase{"123", Format("{0:00}", 123)},
                      FormatCase{"-07", Format("{0:00}", -7)}, FormatCase{"03", Format("{0:00}", 2.5)},
                      FormatCase{"1,234,567", Format("{0:#,0}", 1234567)}, FormatCase{"0", Format("{0:#,0}", 0)},
                      FormatCase{"1,234", Format("{0:#,##0}", 1234.4)},
                      FormatCase{"-1,235", Format("{0:#,##0}", -1234.5)}, FormatCase{"12.5", Format("{0:0.0}", 12.45)},
                      FormatCase{"12.3", Format("{0:0.0}", 12.25f)}, FormatCase{"1.5", Format("{0:0.##}", 1.5)},
                      FormatCase{"2", Format("{0:0.##}", 2.0)}, FormatCase{".50", Format("{0:#.00}", 0.5)},
                      FormatCase{"", Format("{0:#}", 0)}, FormatCase{"x12y", Format("{0:x0y}", 12)},
                      FormatCase{"50%", Format("{0:0%}", 0.5)}, FormatCase{"1235k", Format("{0:0,k}", 1234567)},
                      FormatCase{"(5)", Format("{0:0;(0)}", -5)}, FormatCase{"zero", Format("{0:0;(0);zero}", 0)},
                      FormatCase{"zero", Format("{0:0;(0);zero}", 0.2)}, FormatCase{"#5", Format("{0:\\#0}", 5)},
                      FormatCase{"0 pts", Format("{0:0' pts'}", 0)}));

TEST(Format, MalformedTextIsReturnedUnchangedWithAWarning) {
    engine::Debug::SetEchoEnabled(false);
    // The entries fail for different reasons. With the arguments 1.5 and 2, "{2}" is one past the
    // last index, and "{0:D2}" is refused because D needs an integer and argument 0 is a double.
    const char* broken[] = {"{0", "{0}}x}", "x}", "{a}", "{0,}", "{0:00", "{-1}", "{2}", "{0:D2}", "{0:Q}", "{0:{}}"};
    for (const char* text : broken) {
        // A new capture for each text keeps the count from adding up over the loop.
        engine::LogCapture log;
        EXPECT_EQ(Format(text, 1.5, 2), text);
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1) << text;
    }
}

TEST(Format, ValueAloneUsesTheSameRules) {
    EXPECT_EQ(engine::FormatValue(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(engine::FormatValue(3), "3");
}

}  // namespace
