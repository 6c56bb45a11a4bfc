/*
 * Reads JSON text into plain structs and writes them back, using record types registered with
 * ENGINE_JSON_RECORD. The central rule is tolerance inside a record and strictness around it: a
 * member that is missing or does not convert keeps the value its struct initialiser gave it, while
 * text that does not parse, or has the wrong outermost type, gives nullopt and one warning. Most
 * tests therefore go through the fixture's Read and compare members with those initialisers.
 * ToDictionary, which needs no record type, is checked at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Json.h"

namespace records {

enum class Shape { Round = 0, Square = 1, Star = 2 };

struct Reward {
    // The initialisers are not zero or empty, so a test can tell a kept default from a value that
    // was cleared.
    std::string item = "coin";
    int amount = 1;
};
// Registers the members by name, in the namespace of the struct itself. The same names are the
// keys in the JSON text.
ENGINE_JSON_RECORD(Reward, item, amount)

struct Level {
    int id = -1;
    std::string name = "unnamed";
    float speed = 1.5f;
    bool locked = true;
    std::int64_t bestScore = 7;
    std::uint8_t stars = 3;
    Shape shape = Shape::Square;
    std::vector<int> goals{9};
    std::vector<std::string> tags;
    std::vector<Reward> rewards;
    Reward bonus{"gem", 2};
    std::map<std::string, int> limits;
};
ENGINE_JSON_RECORD(Level, id, name, speed, locked, bestScore, stars, shape, goals, tags, rewards, bonus, limits)

struct Wide {
    // Each default equals the number in its member's name, so a mix-up between members shows as a
    // wrong value.
    int f01 = 1, f02 = 2, f03 = 3, f04 = 4, f05 = 5, f06 = 6, f07 = 7, f08 = 8, f09 = 9, f10 = 10, f11 = 11, f12 = 12,
        f13 = 13, f14 = 14, f15 = 15, f16 = 16, f17 = 17, f18 = 18, f19 = 19, f20 = 20, f21 = 21, f22 = 22, f23 = 23,
        f24 = 24, f25 = 25, f26 = 26, f27 = 27, f28 = 28, f29 = 29, f30 = 30, f31 = 31, f32 = 32, f33 = 33, f34 = 34,
        f35 = 35, f36 = 36, f37 = 37, f38 = 38, f39 = 39, f40 = 40, f41 = 41, f42 = 42, f43 = 43, f44 = 44, f45 = 45,
        f46 = 46, f47 = 47, f48 = 48, f49 = 49, f50 = 50, f51 = 51, f52 = 52, f53 = 53, f54 = 54, f55 = 55, f56 = 56,
        f57 = 57, f58 = 58, f59 = 59, f60 = 60;
};
// Sixty names in one call exercise the macro with a long argument list.
ENGINE_JSON_RECORD(Wide, f01, f02, f03, f04, f05, f06, f07, f08, f09, f10, f11, f12, f13, f14, f15, f16, f17, f18, f19,
                   f20, f21, f22, f23, f24, f25, f26, f27, f28, f29, f30, f31, f32, f33, f34, f35, f36, f37, f38, f39,
                   f40, f41, f42, f43, f44, f45, f46, f47, f48, f49, f50, f51, f52, f53, f54, f55, f56, f57, f58, f59,
                   f60)

}  // namespace records

namespace {

using engine::json::ReadRecord;
using engine::json::WriteRecord;
using records::Level;
using records::Reward;

class JsonRecord : public ::testing::Test {
protected:
    void SetUp() override { engine::Debug::SetEchoEnabled(false); }
    // A failed parse is recorded as a test failure, then a default Level is returned so the
    // caller's checks can still run without touching an empty optional.
    Level Read(const char* text) {
        auto level = ReadRecord<Level>(text);
        EXPECT_TRUE(level.has_value()) << text;
        return level.value_or(Level{});
    }
};

TEST_F(JsonRecord, UnknownMembersAreIgnoredAndMissingOnesKeepTheirDefault) {
    const Level level = Read(R"({"id": 12, "surprise": {"deep": [1, 2]}, "name": "Forest"})");
    EXPECT_EQ(level.id, 12);
    EXPECT_EQ(level.name, "Forest");
    EXPECT_EQ(level.speed, 1.5f);
    EXPECT_TRUE(level.locked);
    // The default list stays whole when the key is absent; it is neither emptied nor merged.
    EXPECT_EQ(level.goals, std::vector<int>{9});
    EXPECT_EQ(level.bonus.item, "gem");
    EXPECT_EQ(level.bonus.amount, 2);
}

// Numbers and text convert both ways where the value fits: "42" becomes 42 and 17 becomes "17". An
// object for a list, a number for a list, an array for a record or a null for a map leaves the
// member untouched.
TEST_F(JsonRecord, WrongTypesKeepTheDefaultButNumbersAndNumericTextConvert) {
    const Level level = Read(R"({
        "id": "42", "name": 17, "speed": "2.25", "locked": "yes", "bestScore": 12.0,
        "stars": 300, "shape": "2", "goals": {"a": 1}, "tags": "x", "rewards": 5, "bonus": [1],
        "limits": null})");
    EXPECT_EQ(level.id, 42);
    EXPECT_EQ(level.name, "17");
    EXPECT_EQ(level.speed, 2.25f);
    EXPECT_TRUE(level.locked);       // "yes" is not a boolean
    EXPECT_EQ(level.bestScore, 12);  // whole float into an integer
    EXPECT_EQ(level.stars, 3);       // out of range for uint8
    EXPECT_EQ(level.shape, records::Shape::Star);
    EXPECT_EQ(level.goals, std::vector<int>{9});
    EXPECT_TRUE(level.tags.empty());
    EXPECT_TRUE(level.rewards.empty());
    EXPECT_EQ(level.bonus.item, "gem");

    // 3.5 is not whole, so id stays -1 instead of becoming 3. Booleans in text ignore case, but a
    // boolean does not turn into a number, so speed keeps 1.5. 9007199254740993 is 2^53 + 1, which
    // a double cannot hold.
    const Level other = Read(R"({"id": 3.5, "locked": "FALSE", "bestScore": "9007199254740993", "name": null,
                                 "speed": true, "stars": -1})");
    EXPECT_EQ(other.id, -1);
    EXPECT_FALSE(other.locked);
    EXPECT_EQ(other.bestScore, 9007199254740993);  // read as text, not through a double
    EXPECT_EQ(other.name, "unnamed");
    EXPECT_EQ(other.speed, 1.5f);
    EXPECT_EQ(other.stars, 3);
}

TEST_F(JsonRecord, ArraysOfRecordsAndValues) {
    const Level level = Read(R"({
        "goals": [1, "2", "x", 4],
        "tags": ["a", 5, "c"],
        "rewards": [{"item": "bomb", "amount": 3}, {"amount": "4"}, "junk", {"item": "row"}],
        "limits": {"moves": 30, "time": "90"}})");
    // A bad element keeps its place with the element type's default, so later indexes do not
    // shift: "x" becomes 0 here, and "junk" below becomes a default Reward.
    EXPECT_EQ(level.goals, (std::vector<int>{1, 2, 0, 4}));
    EXPECT_EQ(level.tags, (std::vector<std::string>{"a", "5", "c"}));
    ASSERT_EQ(level.rewards.size(), 4u);
    EXPECT_EQ(level.rewards[0].item, "bomb");
    EXPECT_EQ(level.rewards[0].amount, 3);
    EXPECT_EQ(level.rewards[1].item, "coin");
    EXPECT_EQ(level.rewards[1].amount, 4);
    EXPECT_EQ(level.rewards[2].item, "coin");
    EXPECT_EQ(level.rewards[3].amount, 1);
    EXPECT_EQ(level.limits, (std::map<std::string, int>{{"moves", 30}, {"time", 90}}));

    // The outermost value may also be a list of records, as long as the requested type says so.
    const auto list = ReadRecord<std::vector<Reward>>(R"([{"item": "a"}, {"item": "b", "amount": 2}])");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1].amount, 2);
}

TEST_F(JsonRecord, WriteThenReadGivesTheSameRecord) {
    Level level;
    level.id = 5;
    // The name holds a two-byte UTF-8 character and quotes that have to be escaped in the output.
    level.name = "Caf\xc3\xa9 \"quoted\"";
    level.speed = 0.25f;
    level.locked = false;
    level.bestScore = INT64_MAX;
    level.shape = records::Shape::Round;
    level.goals = {1, 2, 3};
    level.tags = {"x"};
    level.rewards = {{"bomb", 2}, {"row", 1}};
    level.limits = {{"moves", 20}};
    const std::string text = WriteRecord(level);
    const auto back = ReadRecord<Level>(text);
    ASSERT_TRUE(back.has_value()) << text;
    // Level has no equality operator, so the whole record is compared by writing it again. This
    // also requires the same record to give the same text each time.
    EXPECT_EQ(WriteRecord(*back), text);
    EXPECT_EQ(back->bestScore, INT64_MAX);
    EXPECT_EQ(back->name, level.name);
    // An enum is written as its underlying number, not as a name.
    EXPECT_NE(text.find(R"("shape":0)"), std::string::npos) << text;

    // Invalid UTF-8 is written with a replacement character instead of failing.
    Reward broken{"\xff\xfe", 1};
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character.
    EXPECT_NE(WriteRecord(broken).find("\xef\xbf\xbd"), std::string::npos);

    // Sets the first and last registered members, in reverse order, so key order must not matter
    // and both ends of the long list must be reached.
    const auto wide = ReadRecord<records::Wide>(R"({"f60": 600, "f01": 100})");
    ASSERT_TRUE(wide.has_value());
    EXPECT_EQ(wide->f60, 600);
    EXPECT_EQ(wide->f30, 30);
    EXPECT_NE(WriteRecord(*wide).find(R"("f59":59)"), std::string::npos);
}

TEST_F(JsonRecord, BrokenTextGivesNulloptWithAWarning) {
    // "[1, 2]" and "\"text\"" are valid JSON but not objects, so they cannot become a Level. The
    // rest are syntax errors, including a trailing comma and text after the end.
    const char* broken[] = {"", "{", R"({"id": 1,})", "[1, 2]", "\"text\"", "{\"id\": 1} trailing"};
    for (const char* text : broken) {
        engine::LogCapture log;
        EXPECT_FALSE(ReadRecord<Level>(text).has_value()) << text;
        EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1) << text;
    }
    engine::LogCapture log;
    // The brackets match, so this text is refused for its nesting depth alone. It has to end in
    // nullopt and a warning, not in an exhausted stack.
    EXPECT_FALSE(engine::json::Parse(std::string(100000, '[') + std::string(100000, ']')).has_value());
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 1);
}

TEST_F(JsonRecord, DictionaryOfAFlatObject) {
    // Strings lose their quotes, numbers and booleans keep their JSON spelling, null becomes an
    // empty string and a nested value becomes compact JSON text.
    const auto members =
        engine::json::ToDictionary(R"({"name": "Ann", "score": 1200, "ratio": 0.5, "vip": true, "none": null,
                                       "list": [1, 2]})");
    EXPECT_EQ(
        members,
        (std::map<std::string, std::string>{
            {"name", "Ann"}, {"score", "1200"}, {"ratio", "0.5"}, {"vip", "true"}, {"none", ""}, {"list", "[1,2]"}}));
    // One capture spans both calls, so the total of two means one warning for the non-object and
    // one for the text that does not parse.
    engine::LogCapture log;
    EXPECT_TRUE(engine::json::ToDictionary("[1]").empty());
    EXPECT_TRUE(engine::json::ToDictionary("nope").empty());
    EXPECT_EQ(log.CountOf(engine::LogType::Warning), 2);
}

}  // namespace
