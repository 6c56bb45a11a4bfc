/*
 * Checks the easing curves as plain functions of a time from 0 to 1, with no tween or scene
 * involved. One test walks the whole enum for the end points, another compares chosen curves with
 * known values, and the last checks the enum's names.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOne) {
    for (Ease ease : EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_FLOAT_EQ(EaseFunction(ease, 0), 0);
        EXPECT_FLOAT_EQ(EaseFunction(ease, 1), 1);
    }
}

TEST(EaseTest, MidValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // The values follow from the formulas: InOutCubic at 0.75 is 1 - 0.5³ / 2 = 0.9375, and
    // InBounce at 0.5 mirrors OutBounce, 1 - 0.765625 = 0.234375.
    const std::vector<Case> cases = {
        {Ease::Linear, 0.3f, 0.3f},          {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},  {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::InOutCubic, 0.75f, 0.9375f},
        {Ease::OutQuint, 0.5f, 0.96875f},    {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutCirc, 0.5f, 0.8660254f},   {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
        {Ease::OutBack, 0.5f, 1.0876975f},                                       // overshoots the end
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.ease));
        EXPECT_NEAR(EaseFunction(c.ease, c.t), c.expected, 1e-5f);
    }
}

TEST(EaseTest, EasesAreFoundByName) {
    EXPECT_EQ(EnumParse<Ease>("InOutBack"), Ease::InOutBack);
    EXPECT_EQ(EnumName(Ease::OutQuad), "OutQuad");
}

}  // namespace
