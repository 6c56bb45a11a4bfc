/*
 * Tests the punch curve as plain arithmetic, then the tweens and their helpers on live objects as
 * frames are stepped. Tweens come either from a static Begin, which starts them on an object at
 * once, or from Build, which fills fields the way scene data does. The list, its player and the
 * loop component drive tweens made beforehand, so those tweens have to be built first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/TweenScale.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/SceneFixture.h"
#include "ui/DoTweenLoopAnimation.h"
#include "ui/PunchCurve.h"
#include "ui/TweenCanvasGroupAlpha.h"
#include "ui/TweenPunchPosition.h"
#include "ui/TweenPunchScale.h"
#include "ui/UITweenList.h"
#include "ui/UITweenListPlayer.h"

using namespace engine;

namespace {

class TweenHelpersTest : public testing_support::SceneFixture {
protected:
    // Builds a component as scene data would, so that Awake sees the set fields.
    template <typename T, typename Fill>
    T* Build(GameObject* go, Fill fill) {
        World& world = Engine::Get().world();
        // The fill must run before EndConstruction, or the component would wake with default
        // delays, durations and lists.
        world.BeginConstruction();
        T* comp = go->AddComponent<T>();
        fill(*comp);
        world.EndConstruction();
        return comp;
    }
};

}  // namespace

TEST(PunchCurve, SwingsAlongTheAxisAndComesBackAtItsZeroCrossings) {
    const Vector3 to{10, 0, 0}, gap{10, 0, 0};
    // With a period of 0.3 the sine is zero at every multiple of 0.15. The factor 1.0 is no such
    // multiple: the bare formula would leave about 0.0085 there, above the tolerance, so this also
    // demands that the curve comes to rest at its end.
    for (float f : {0.0f, 0.15f, 0.3f, 0.45f, 1.0f})
        EXPECT_NEAR(PunchCurve::Offsets({}, to, gap, f, 0.3f, 0).x, 0, 1e-4f) << "f = " << f;
    const Vector3 early = PunchCurve::Offsets({}, to, gap, 0.05f, 0.3f, 0);
    // The swing is 2^(-10f) * target * sin(2 * pi * f / period). For f = 0.05 that is 0.7071 * 10
    // * sin(60 degrees), about 6.12.
    EXPECT_NEAR(early.x, std::pow(2.0f, -0.5f) * 10 * std::sin(0.05f * 6.2831853f / 0.3f), 1e-4f);
    EXPECT_GT(early.x, 0) << "moves towards the target first";
    EXPECT_EQ(early.y, 0);
    EXPECT_EQ(early.z, 0);
    // A negative target mirrors the swing; the sign follows the target, not the gap.
    const Vector3 mirrored = PunchCurve::Offsets({}, {-10, 0, 0}, {-10, 0, 0}, 0.05f, 0.3f, 0);
    EXPECT_NEAR(mirrored.x, -early.x, 1e-5f);
    const Vector3 byTarget = PunchCurve::Offsets({}, {-10, 0, 0}, {10, 0, 0}, 0.05f, 0.3f, 0);
    EXPECT_NEAR(byTarget.x, -early.x, 1e-5f) << "a positive gap to a negative target still swings negative";
    // An axis whose target is 0 keeps the offset it had.
    EXPECT_EQ(PunchCurve::Offsets({3, 4, 5}, {10, 0, 0}, gap, 0.05f, 0.3f, 0).y, 4);
}

TEST_F(TweenHelpersTest, PositionPunchShakesAndEndsWhereItStarted) {
    GameObject* go = GameObject::Create("Button");
    go->transform()->SetLocalPosition({0, 0, 0});
    auto* punch = TweenPunchPosition::Begin(go, 0.5f, {10, 0, 0});
    ASSERT_NE(punch, nullptr);
    float maxX = 0;
    // The steps have to outlast the 0.5 s punch, because the tween is expected to have switched
    // itself off afterwards.
    for (int i = 0; i < 40; ++i) {
        Step();
        // The punch swings to both sides and passes through zero, so the peak is collected over
        // the frames instead of being read from one of them.
        maxX = std::max(maxX, go->transform()->localPosition().x);
        EXPECT_EQ(go->transform()->localPosition().y, 0);
    }
    EXPECT_GT(maxX, 2.0f);
    EXPECT_FALSE(punch->enabled());
    EXPECT_NEAR(go->transform()->localPosition().x, 0, 1e-4f);
}

TEST_F(TweenHelpersTest, BeginWithoutDurationShowsTheEndAndStaysDisabled) {
    GameObject* go = GameObject::Create("Icon");
    go->transform()->SetLocalScale({2, 2, 2});
    auto* punch = TweenPunchScale::Begin(go, 0, {3, 3, 3});
    EXPECT_FALSE(punch->enabled());
    EXPECT_EQ(go->transform()->localScale(), (Vector3{2, 2, 2})) << "a punch ends where it started";

    auto* fade = GameObject::Create("Panel");
    fade->AddComponent<CanvasGroup>()->SetAlpha(1);
    // A fade ends at its target, so no duration means a jump straight to 0.25, whereas the punch
    // above falls back to its starting scale.
    auto* alpha = TweenCanvasGroupAlpha::Begin(fade, 0, 0.25f);
    EXPECT_FALSE(alpha->enabled());
    EXPECT_FLOAT_EQ(fade->GetComponent<CanvasGroup>()->alpha(), 0.25f);
}

TEST_F(TweenHelpersTest, FadeWithoutCanvasGroupReadsZeroAndChangesNothing) {
    GameObject* go = GameObject::Create("Bare");
    auto* alpha = TweenCanvasGroupAlpha::Begin(go, 0.2f, 0.5f);
    EXPECT_EQ(alpha->value(), 0);
    // Twice the duration, so the whole fade has run by the time the object is checked for an added
    // group.
    StepSeconds(0.4f);
    EXPECT_EQ(go->GetComponent<CanvasGroup>(), nullptr);
    EXPECT_EQ(alpha->value(), 0);
}

TEST_F(TweenHelpersTest, TweenListSortsByDelayStopsEverythingAndPlaysOneList) {
    GameObject* panel = GameObject::Create("Panel");
    std::vector<TweenScale*> tweens;
    // The first three go into the open list in the order 0.1, 0.5, 0.3 and must come out as 0.5,
    // 0.3, 0.1, that is as tweens 1, 2, 0. The fourth is the close list.
    for (float delay : {0.1f, 0.5f, 0.3f, 0.0f}) {
        GameObject* child = GameObject::Create("Part", panel->transform());
        tweens.push_back(Build<TweenScale>(child, [delay](TweenScale& t) {
            t.delay = delay;
            t.duration = 0.2f;
            t.from = {0, 0, 0};
            t.to = {1, 1, 1};
        }));
    }
    auto* list = Build<UITweenList>(panel, [&](UITweenList& l) {
        l.m_listTweenOpen = {Ref<TweenComponent>(tweens[0]), Ref<TweenComponent>(tweens[1]),
                             Ref<TweenComponent>(tweens[2])};
        l.m_listTweenClose = {Ref<TweenComponent>(tweens[3])};
    });
    const auto& open = list->listTweenOpen();
    ASSERT_EQ(open.size(), 3u);
    EXPECT_EQ(open[0].get(), tweens[1]) << "longest delay first";
    EXPECT_EQ(open[1].get(), tweens[2]);
    EXPECT_EQ(open[2].get(), tweens[0]);
    for (TweenScale* t : tweens) {
        EXPECT_FALSE(t->enabled());
        EXPECT_EQ(t->transform()->localScale(), (Vector3{0, 0, 0})) << "reset to its beginning";
    }

    // Left running, the first tween would be done after 0.1 + 0.2 = 0.3 s, so a scale still at 0
    // shows that it never started.
    StepSeconds(0.5f);
    EXPECT_EQ(tweens[0]->transform()->localScale(), (Vector3{0, 0, 0})) << "nothing plays until asked";

    auto* player = Build<UITweenListPlayer>(GameObject::Create("Player"),
                                            [&](UITweenListPlayer& p) { p.arrUITweenList = {Ref<UITweenList>(list)}; });
    player->PlayTweenListOpen();
    // The slowest open tween needs 0.5 + 0.2 = 0.7 s, so one second covers the whole list.
    StepSeconds(1.0f);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(tweens[i]->transform()->localScale().x, 1, 1e-4f);
    EXPECT_EQ(tweens[3]->transform()->localScale(), (Vector3{0, 0, 0})) << "the close list stays put";

    // A list can be played again: it starts over from the beginning.
    list->PlayTweenListOpen();
    // No frame is stepped in between, so the reset has to happen inside the play call itself, not
    // at the next update.
    EXPECT_EQ(tweens[0]->transform()->localScale(), (Vector3{0, 0, 0}));
}

TEST_F(TweenHelpersTest, LoopAnimationRestartsTheTweenAfterEachDelay) {
    GameObject* go = GameObject::Create("Arrow");
    auto* tween = Build<TweenScale>(go, [](TweenScale& t) {
        t.duration = 0.1f;
        t.from = {0, 0, 0};
        t.to = {1, 1, 1};
    });
    // The checks fit a delay counted from the start of a run: the tween ends at 0.1 s, is idle at
    // 0.3 s, starts again at about 0.5 s, is under way at 0.55 s and has finished once more by
    // 0.85 s.
    Build<DoTweenLoopAnimation>(go, [](DoTweenLoopAnimation& l) { l.delay = 0.5f; });
    StepSeconds(0.3f);
    EXPECT_FALSE(tween->enabled()) << "played once and stopped";
    StepSeconds(0.25f);
    EXPECT_TRUE(tween->enabled() || tween->transform()->localScale().x < 1) << "restarted after the delay";
    StepSeconds(0.3f);
    EXPECT_NEAR(go->transform()->localScale().x, 1, 1e-4f);
}
