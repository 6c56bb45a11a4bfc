/*
 * Round-trips byte strings through Gzip::Compress and Gzip::Decompress, then checks that damaged
 * or oversized data gives nullopt instead of partial output. The fixture turns log echo off
 * because the failure cases produce warnings on purpose.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/core/Debug.h"
#include "engine/io/Gzip.h"

namespace {

using engine::Gzip;

// The fixed seed gives the same bytes on each run. Random bytes hardly compress, which complements
// the highly repetitive input.
std::string Noise(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (auto& b : bytes) b = static_cast<char>(random());
    return bytes;
}

class GzipTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEchoEnabled(false); }
};

TEST_F(GzipTest, RoundTripsAndWritesTheGzipHeader) {
    const std::string repetitive(300000, 'a');
    for (const std::string& bytes : {std::string(), std::string("hello"), repetitive, Noise(200000, 1)}) {
        const std::string packed = Gzip::Compress(bytes);
        // A gzip member has at least a 10-byte header and an 8-byte trailer, even for empty input.
        ASSERT_GE(packed.size(), 18u);
        EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
        EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
        EXPECT_EQ(Gzip::Decompress(packed), bytes);
    }
    EXPECT_LT(Gzip::Compress(repetitive).size(), 2000u);
}

TEST_F(GzipTest, JoinsConcatenatedMembers) {
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("one ") + Gzip::Compress("two")), "one two");
}

TEST_F(GzipTest, CorruptInputGivesNullopt) {
    const std::string packed = Gzip::Compress("The same text, over and over. The same text, over and over.");
    std::string flipped = packed;
    flipped[flipped.size() / 2] ^= 0x55;
    std::string badCrc = packed;
    // The trailer is four CRC bytes followed by four length bytes, so size - 6 falls inside the
    // CRC and leaves the compressed data intact.
    badCrc[badCrc.size() - 6] ^= 1;
    const std::string cases[] = {
        "",     "not gzip at all", packed.substr(0, packed.size() - 1), packed.substr(0, 10), flipped,
        badCrc, packed + "junk"};
    for (const std::string& data : cases) {
        engine::LogCapture log;
        EXPECT_EQ(Gzip::Decompress(data), std::nullopt) << data.size();
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1);
    }
}

TEST_F(GzipTest, StopsAtTheSizeLimit) {
    const std::string packed = Gzip::Compress(std::string(1 << 20, 'z'));
    EXPECT_EQ(Gzip::Decompress(packed, 1000), std::nullopt);
    // The limit is inclusive: output of exactly 1 << 20 bytes is still returned.
    EXPECT_EQ(Gzip::Decompress(packed, 1 << 20)->size(), 1u << 20);
}

}  // namespace
