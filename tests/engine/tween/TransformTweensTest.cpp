/*
 * Runs tweens on a real transform by stepping the scene's clock, then compares position, scale or
 * rotation with values worked out by hand. Most tweens are set to linear easing so that elapsed
 * time translates directly into progress. OnUpdate callbacks record the motion between start and
 * end where the path itself matters. The expected samples rest on a frame of 1/64 second.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/tween/DOVirtual.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// The parent stands at x = 100, so world and local positions differ: a world target of 110 is a
// local 10. A tween that mixed up the two spaces would miss its expected values.
class TransformTweensTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        parent = GameObject::Create("Parent")->transform();
        parent->SetPosition({100, 0, 0});
        t = GameObject::Create("Moved", parent)->transform();
    }

    Transform* parent = nullptr;
    Transform* t = nullptr;
};

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(TransformTweensTest, ShortcutsReachTheirEnds) {
    struct Case {
        std::string name;
        std::function<TweenerPtr(Transform*)> make;
        std::function<Vector3(Transform*)> read;
        Vector3 half;  // linear, half way
        Vector3 end;
    };
    auto world = [](Transform* x) { return x->position(); };
    auto local = [](Transform* x) { return x->localPosition(); };
    auto scale = [](Transform* x) { return x->localScale(); };
    // Turns the angle into a signed one, so that 270 reads as -90 and 315 as -45.
    auto angle = [](Transform* x) { return Vector3{0, 0, Mathf::DeltaAngle(0, x->localRotationZ())}; };
    const std::vector<Case> cases = {
        {"DOMove",
         [](Transform* x) {
             return TransformTweens::DOMove(x, {110, 20, 0}, 1);
         },
         world,
         {105, 10, 0},
         {110, 20, 0}},
        {"DOMoveX", [](Transform* x) { return TransformTweens::DOMoveX(x, 110, 1); }, world, {105, 0, 0}, {110, 0, 0}},
        {"DOMoveY", [](Transform* x) { return TransformTweens::DOMoveY(x, 20, 1); }, world, {100, 10, 0}, {100, 20, 0}},
        {"DOLocalMove",
         [](Transform* x) {
             return TransformTweens::DOLocalMove(x, {10, 20, 0}, 1);
         },
         local,
         {5, 10, 0},
         {10, 20, 0}},
        {"DOLocalMoveX",
         [](Transform* x) { return TransformTweens::DOLocalMoveX(x, 10, 1); },
         local,
         {5, 0, 0},
         {10, 0, 0}},
        {"DOLocalMoveY",
         [](Transform* x) { return TransformTweens::DOLocalMoveY(x, -10, 1); },
         local,
         {0, -5, 0},
         {0, -10, 0}},
        {"DOScale", [](Transform* x) { return TransformTweens::DOScale(x, 3, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
        {"DOScaleX", [](Transform* x) { return TransformTweens::DOScaleX(x, 3, 1); }, scale, {2, 1, 1}, {3, 1, 1}},
        {"DOScaleY", [](Transform* x) { return TransformTweens::DOScaleY(x, 0, 1); }, scale, {1, 0.5f, 1}, {1, 0, 1}},
        // From 0 to 270 the shortest way is backwards through -45.
        {"DOLocalRotate",
         [](Transform* x) { return TransformTweens::DOLocalRotate(x, 270, 1); },
         angle,
         {0, 0, -45},
         {0, 0, -90}},
        {"DOJump",
         [](Transform* x) {
             return TransformTweens::DOJump(x, {110, 0, 0}, 4, 1, 1);
         },
         world,
         {105, 4, 0},
         {110, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one transform, so each must start from the same pose. Local zero is
        // world x = 100, where the world cases begin.
        t->SetLocalPosition({});
        t->SetLocalScale({1, 1, 1});
        t->SetLocalRotationZ(0);
        auto tween = c.make(t)->SetEase(Ease::Linear);
        // IsTweening below looks tweens up by their target, so the shortcut has to register the
        // transform as such.
        EXPECT_EQ(tween->target(), t);
        StepSeconds(0.5f);
        ExpectNear(c.read(t), c.half);
        StepSeconds(0.5f);
        ExpectNear(c.read(t), c.end);
        EXPECT_FALSE(Tweens::IsTweening(t));
    }
}

// Both tweens run on the same position at once. Each may write only its own axis; writing the
// whole vector from its own start would undo the other's progress.
TEST_F(TransformTweensTest, SingleAxisMovesKeepMotionOnTheOtherAxis) {
    TransformTweens::DOLocalMoveX(t, 10, 1)->SetEase(Ease::Linear);
    TransformTweens::DOLocalMoveY(t, 10, 1)->SetEase(Ease::Linear);
    StepSeconds(1);
    EXPECT_EQ(t->localPosition(), Vector3(10, 10, 0));
}

TEST_F(TransformTweensTest, SnappingRoundsPositions) {
    // The final argument turns snapping on: after 0.375 of the way x would be 3.75, which rounds
    // to 4.
    TransformTweens::DOLocalMove(t, {10, 0, 0}, 1, true)->SetEase(Ease::Linear);
    StepSeconds(0.375f);
    EXPECT_EQ(t->localPosition(), Vector3(4, 0, 0));
}

TEST_F(TransformTweensTest, PunchSwingsTowardThePunchFirstAndComesBack) {
    t->SetLocalPosition({1, 2, 0});
    std::vector<float> xs;
    TransformTweens::DOPunchPosition(t, {10, 0, 0}, 1, 4, 0.5f)->SetEase(Ease::Linear)->OnUpdate([&] {
        xs.push_back(t->localPosition().x);
    });
    StepSeconds(1);
    ASSERT_FALSE(xs.empty());
    // Four swings of a quarter second: out to +10, back to -3.75 (elasticity and decay), ...
    EXPECT_NEAR(xs[15], 11, 1e-3f);
    EXPECT_NEAR(xs[31], 1 - 3.75f, 1e-3f);
    EXPECT_LT(*std::min_element(xs.begin(), xs.end()), 1);
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
}

TEST_F(TransformTweensTest, ShakeIsSeededFadesAndEndsAtTheStart) {
    auto run = [&](std::uint32_t seed) {
        // Seeding before the tween is created makes the run repeatable; the paths are compared for
        // exact equality.
        EffectRandom::InitState(seed);
        t->SetLocalPosition({});
        std::vector<Vector3> path;
        TransformTweens::DOShakePosition(t, 1, 20)->SetEase(Ease::Linear)->OnUpdate([&] {
            path.push_back(t->localPosition());
        });
        StepSeconds(1);
        return path;
    };
    const auto first = run(7);
    const auto again = run(7);
    const auto other = run(8);
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
    float early = 0, late = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // The conditional picks which maximum to update: early for the first half of the frames,
        // late for the second. The fade shows as a smaller maximum in the second half.
        EXPECT_EQ(first[i].z, 0);
        (i < first.size() / 2 ? early : late) = std::max(i < first.size() / 2 ? early : late, first[i].magnitude());
    }
    EXPECT_GT(early, late);
    // The strength of 20 bounds the offset; the small excess leaves room for float rounding.
    EXPECT_LE(early, 20.001f);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, 0));
}

TEST_F(TransformTweensTest, PathsRunThroughTheirPoints) {
    t->SetLocalPosition({});
    // Linear: 10 units right, then 30 up; at even speed a quarter of the time reaches the corner.
    TransformTweens::DOLocalPath(t, {{10, 0, 0}, {10, 30, 0}}, 1)->SetEase(Ease::Linear);
    StepSeconds(0.25f);
    ExpectNear(t->localPosition(), {10, 0, 0});
    StepSeconds(0.75f);
    ExpectNear(t->localPosition(), {10, 30, 0});

    // A curve through three points passes close to the middle one and ends on the last.
    t->SetPosition({0, 0, 0});
    // Starts far above any real distance so the first frame replaces it. Frames lie about 0.44
    // units apart (at least 28.3 units in 64 frames), so a sample need not hit the middle point
    // exactly, hence the limit of 0.5.
    float nearest = 1e9f;
    TransformTweens::DOPath(t, {{10, 10, 0}, {20, 0, 0}}, 1, PathType::CatmullRom)
        ->SetEase(Ease::Linear)
        ->OnUpdate([&] {
            nearest = std::min(nearest, Vector3::Distance(t->position(), {10, 10, 0}));
        });
    StepSeconds(1);
    EXPECT_LT(nearest, 0.5f);
    ExpectNear(t->position(), {20, 0, 0});
}

TEST_F(TransformTweensTest, AMissingTransformGivesATweenThatDoesNothing) {
    // A null transform still yields a usable tween, so chained calls such as SetEase work; it
    // completes in time and the mistake shows only in the log.
    auto tween = TransformTweens::DOMove(nullptr, {1, 1, 1}, 0.5f)->SetEase(Ease::Linear);
    StepSeconds(1);
    EXPECT_TRUE(tween->IsComplete());
    EXPECT_TRUE(log->Contains("DOMove needs a transform"));
}

TEST_F(TransformTweensTest, VirtualFloatAndDelayedCall) {
    std::vector<float> values;
    DOVirtual::Float(2, 4, 0.5f, [&](float v) { values.push_back(v); })->SetEase(Ease::Linear);
    float calledAt = -1;
    DOVirtual::DelayedCall(
        0.25f, [&] { calledAt = Time::time(); }, false);
    StepSeconds(0.5f);
    // The first value comes after one frame, 1/64 of a second out of 0.5, which is 1/32 of the way
    // from 2 to 4: 2.0625. The start value 2 itself is not reported.
    EXPECT_FLOAT_EQ(values.front(), 2 + 2.0f / 32);
    EXPECT_FLOAT_EQ(values.back(), 4);
    EXPECT_FLOAT_EQ(calledAt, 0.25f);
}

}  // namespace
