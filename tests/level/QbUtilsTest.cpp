/*
 * Exercises small helpers for sides, number and time texts, timestamps, curves, JSON, strings,
 * transforms, shuffling and timed waiting. The plain tests call static functions and need no
 * engine state beyond a log capture. The later ones use a headless fixture with an empty scene and
 * a host component, because routines and transforms need a running engine. There, time moves only
 * when a test calls Step, so waits can be counted in exact frames.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "frame/BuilderUtils.h"
#include "frame/RandomStringGenerator.h"
#include "frame/StringUtil.h"
#include "frame/TransformExtension.h"
#include "level/QbUtils.h"
#include "tests/support/HeadlessFixture.h"

TEST(QbUtilsTest, SideTables) {
    for (Side s : QbUtils::allSides) EXPECT_EQ(QbUtils::MirrorSide(QbUtils::MirrorSide(s)), s);
    EXPECT_EQ(QbUtils::MirrorSide(Side::Null), Side::Null);
    // A value outside the enum's sides is answered with Null instead of reading past a table.
    EXPECT_EQ(QbUtils::MirrorSide(static_cast<Side>(9)), Side::Null);
    EXPECT_EQ(QbUtils::SideOffsetX(Side::Top), 0);
    EXPECT_EQ(QbUtils::SideOffsetY(Side::Right), 0);
    EXPECT_EQ(QbUtils::SideOffsetX(Side::BottomLeft), -1);
    EXPECT_EQ(QbUtils::SideOffsetY(Side::BottomLeft), -1);
    EXPECT_EQ(QbUtils::SideHorizontal(Side::TopLeft), Side::Left);
    EXPECT_EQ(QbUtils::SideVertical(Side::BottomRight), Side::Bottom);
    EXPECT_EQ(QbUtils::allSides[4], Side::TopLeft);  // TopLeft before TopRight
    EXPECT_TRUE(QbUtils::IsDiagonalSide(Side::TopRight));
    EXPECT_FALSE(QbUtils::IsDiagonalSide(Side::Left));
}

TEST(QbUtilsTest, TextsOfNumbersAndTimes) {
    struct Case {
        int seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds and days from 86400. The last case is one day, one hour, one
    // minute and one second, since 61 seconds carry over into the minutes.
    for (const Case& c : {Case{59, "00:59"}, Case{0, "00:00"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                          Case{86399, "23:59:59"}, Case{86400 + 3600 + 61, "1d:01:01:01"}})
        EXPECT_EQ(QbUtils::GetTimeFormat(c.seconds), c.text) << c.seconds;
    EXPECT_EQ(QbUtils::GetCurrencyNumberString(1234567), "1,234,567");
    EXPECT_EQ(QbUtils::GetCurrencyNumberString(0), "0");
    EXPECT_EQ(QbUtils::GetCurrencyNumberString(-1500), "-1,500");
    EXPECT_EQ(BuilderUtils::ToName(engine::DateTime(2024, 3, 5, 9, 7, 0)), "[2024-3-5_9h_7m]");
}

// The value 2208988800 is larger than 2147483647, the limit of a signed 32-bit integer, so seconds
// must be kept in a wider type. Converting back has to give the same ticks.
TEST(QbUtilsTest, TimestampsStayRightPast2038) {
    const engine::DateTime after2038(2040, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);
    EXPECT_EQ(QbUtils::ConvertToTimestamp(after2038), 2208988800LL);
    EXPECT_DOUBLE_EQ(QbUtils::ConvertToTimestampDouble(after2038), 2208988800.0);
    EXPECT_EQ(QbUtils::UnixTimeStampToDateTime(2208988800.0).Ticks(), after2038.Ticks());
    // Times before 1970 count downwards. This date is built without a kind, and the exact -1 shows
    // that no local time offset is applied.
    EXPECT_EQ(QbUtils::ConvertToTimestamp(engine::DateTime(1969, 12, 31, 23, 59, 59)), -1);
}

TEST(QbUtilsTest, BezierClampsAndJsonToDictKeepsNulls) {
    const engine::Vector3 a{0, 0}, p{10, 10}, b{20, 0};
    EXPECT_EQ(QbUtils::Bezier(1.5f, a, p, b), b);
    EXPECT_EQ(QbUtils::Bezier(-1.0f, a, p, b), a);
    // At the midpoint the weights are 0.25, 0.5 and 0.25: x is 0.5 * 10 + 0.25 * 20 = 10 and y is
    // 0.5 * 10 = 5.
    EXPECT_EQ(QbUtils::Bezier(0.5f, a, p, b), (engine::Vector3{10, 5}));
    // Values become text, and a nested object keeps its JSON form. A null stays as a key without a
    // value, so it differs from a missing key. A root that is not an object gives an empty result.
    auto dict = QbUtils::JsonToDict(R"({"a":"text","b":12,"c":null,"d":{"x":1}})");
    EXPECT_EQ(dict["a"], "text");
    EXPECT_EQ(dict["b"], "12");
    EXPECT_FALSE(dict["c"].has_value());
    EXPECT_EQ(dict["d"], R"({"x":1})");
    EXPECT_TRUE(QbUtils::JsonToDict("[1,2]").empty());
}

TEST(QbUtilsTest, StringHelpers) {
    EXPECT_EQ(StringUtil::Format("{0} left"), "{0} left");
    EXPECT_EQ(StringUtil::Format("{0:00}/{1}", {7, "x"}), "07/x");
    std::optional<std::string> missing;
    // Appending nothing to a missing string leaves it missing; it does not turn into an empty
    // string.
    StringUtil::Append(missing, "");
    EXPECT_FALSE(missing.has_value());
    std::string s = "ab";
    StringUtil::Append(s, "");
    StringUtil::Append(s, "c");
    EXPECT_EQ(s, "abc");
    // Each character of the second argument separates on its own, and the empty piece between the
    // two semicolons is removed.
    auto parts = StringUtil::Split("a,b;;c", ",;", StringSplitOptions::RemoveEmptyEntries);
    ASSERT_TRUE(parts);
    EXPECT_EQ(*parts, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FALSE(StringUtil::Split("", ",", StringSplitOptions::None));
}

TEST(QbUtilsTest, RandomStringUsesOnlyDistinctLettersEvenly) {
    EXPECT_EQ(RandomStringGenerator::RandomString(0, "abc"), "");
    engine::LogCapture log;
    EXPECT_FALSE(RandomStringGenerator::RandomString(-1, "abc"));
    EXPECT_FALSE(RandomStringGenerator::RandomString(3, ""));
    EXPECT_TRUE(log.Contains("length cannot be less than zero."));
    // The repeated x must count once. If both were kept, x would make up about 0.67 of the text,
    // well outside the 0.05 allowed around 0.5.
    const auto text = RandomStringGenerator::RandomString(4000, "xyx");
    ASSERT_TRUE(text);
    const auto xs = std::count(text->begin(), text->end(), 'x');
    EXPECT_EQ(xs + std::count(text->begin(), text->end(), 'y'), 4000);
    EXPECT_NEAR(static_cast<double>(xs) / 4000, 0.5, 0.05);
}

namespace {
class QbUtilsEngineTest : public testing_support::HeadlessFixture {
protected:
    // The base set-up has to run first, since the scene and the host need the engine it starts.
    void SetUp() override {
        HeadlessFixture::SetUp();
        LoadEmptyScene();
        host = engine::GameObject::Create("Host")->AddComponent<engine::Component>();
        Step();  // routines start inside a running frame, as in the game
    }
    engine::Component* host = nullptr;
};
}  // namespace

TEST_F(QbUtilsEngineTest, WaitForNeedsTheConditionHeldWithoutABreak) {
    // 60 fps headless: passing 0.21 s takes 13 true readings in a row.
    int frame = 0;
    bool done = false;
    std::vector<bool> readings(40, true);
    readings[5] = false;  // one false frame restarts the count
    // The pointers are passed as parameters because a coroutine copies its parameters into its own
    // frame. Captures would live in the temporary lambda, which is gone before the routine
    // resumes.
    host->StartRoutine([](std::vector<bool>* r, int* f, bool* d) -> engine::Routine {
        co_await QbUtils::WaitFor([r, f] { return (*r)[static_cast<std::size_t>(*f)]; }, 0.21f);
        *d = true;
    }(&readings, &frame, &done));
    // Moves the reading index on by one per frame in LateUpdate, after the routine has taken its
    // reading, so step n reads index n - 1.
    class Counter : public engine::Component {
    public:
        int* f = nullptr;
        void LateUpdate() override { ++*f; }
    };
    engine::GameObject::Create("C")->AddComponent<Counter>()->f = &frame;
    int framesRun = 0;
    // The limit of 40 matches the number of readings, which ends a wait that never finishes and
    // keeps the index inside the vector.
    while (!done && framesRun < 40) {
        Step();
        ++framesRun;
    }
    // The false reading comes at step 6; steps 7..19 read 13 true ones; it ends at step 20.
    EXPECT_EQ(framesRun, 20);
}

TEST_F(QbUtilsEngineTest, WaitForWithZeroDelayEndsOneFrameLater) {
    bool done = false;
    host->StartRoutine([](bool* d) -> engine::Routine {
        co_await QbUtils::WaitFor([] { return true; }, 0.0f);
        *d = true;
    }(&done));
    // Even with a true condition and no delay, the wait does not finish inside StartRoutine; it
    // takes the next frame.
    EXPECT_FALSE(done);
    Step();
    EXPECT_TRUE(done);
}

TEST_F(QbUtilsEngineTest, SetPositionXKeepsTheOtherAxes) {
    auto* parent = engine::GameObject::Create("P");
    parent->transform()->SetPosition({5, 5, 1});
    auto* child = engine::GameObject::Create("C", parent->transform());
    child->transform()->SetPosition({1, 2, 3});
    // The position is in world space. With the parent at x 5, writing 9 as a local value would put
    // the child at 14.
    oxbrite::TransformExtension::SetPositionX(child->transform(), 9);
    const auto p = child->transform()->position();
    EXPECT_NEAR(p.x, 9, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
}

// The same seed is used twice, so the value after the three shuffles equals the first one only if
// they took no random numbers.
TEST_F(QbUtilsEngineTest, ShuffleOfTinyListsDrawsNothing) {
    engine::Random::InitState(5);
    const float before = engine::Random::value();
    engine::Random::InitState(5);
    std::vector<int> one{1}, none;
    QbUtils::Shuffle(one);
    QbUtils::Shuffle(none);
    // The element type is spelled out because it cannot be deduced from nullptr.
    QbUtils::Shuffle<int>(nullptr);
    EXPECT_EQ(engine::Random::value(), before);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    QbUtils::Shuffle(many);
    // Sorting afterwards shows that the shuffle lost and repeated no element, without depending on
    // the order it produced.
    std::sort(many.begin(), many.end());
    EXPECT_EQ(many, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}
