/*
 * Tweens the properties of images, canvas groups, sprites and rectangles, and checks them half way
 * and after the end. The shortcut functions return chainable tweens that the engine steps, while
 * TweenAlpha and TweenColor are components that move by a factor and switch themselves off when
 * done. The tests also cover a target that is destroyed or null.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TweenAlpha.h"
#include "engine/tween/TweenColor.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

class UiTweensTest : public testing_support::SceneFixture {
protected:
    RectTransform* Rect(const std::string& name) {
        // The cast holds because the object is created with a RectTransform as its transform.
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name)->transform());
    }
};

}  // namespace

TEST_F(UiTweensTest, ShortcutsReachTheirEndValuesAndPassHalfWay) {
    auto* image = Rect("Image")->gameObject()->AddComponent<Image>();
    auto* group = image->gameObject()->AddComponent<CanvasGroup>();
    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    RectTransform* rt = image->rectTransform();
    rt->SetSizeDelta({100, 100});

    // Six tweens run at once, some on the same component but each on a different property, so none
    // may disturb or replace another.
    UiTweens::DOColor(image, Color(1, 0, 0, 1), 1)->SetEase(Ease::Linear);
    UiTweens::DOFade(group, 0, 1)->SetEase(Ease::Linear);
    UiTweens::DOFillAmount(image, 0.25f, 1)->SetEase(Ease::Linear);
    UiTweens::DOSizeDelta(rt, {300, 50}, 1)->SetEase(Ease::Linear);
    UiTweens::DOAnchorPosX(rt, 40, 1)->SetEase(Ease::Linear);
    SpriteTweens::DOFade(sprite, 0.2f, 1)->SetEase(Ease::Linear);

    // Half way, linear: the fill goes from 1 to 0.25 and passes 0.625, the width from 100 to 300
    // passes 200, the sprite's alpha from 1 to 0.2 passes 0.6. The tolerances leave room for a
    // frame more or less.
    StepSeconds(0.5f);
    EXPECT_NEAR(image->color().g, 0.5f, 0.05f);
    EXPECT_NEAR(group->alpha(), 0.5f, 0.05f);
    EXPECT_NEAR(image->fillAmount(), 0.625f, 0.05f);
    EXPECT_NEAR(rt->sizeDelta().x, 200, 10);
    EXPECT_NEAR(rt->anchoredPosition().x, 20, 2);
    EXPECT_NEAR(sprite->color().a, 0.6f, 0.05f);

    // Takes the total to 1.1 s, past the end, so the values must now match their targets without
    // tolerance for timing.
    StepSeconds(0.6f);
    EXPECT_EQ(image->color(), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.25f);
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 50));
    EXPECT_FLOAT_EQ(rt->anchoredPosition().x, 40);
    EXPECT_FLOAT_EQ(sprite->color().a, 0.2f);
}

TEST_F(UiTweensTest, DestroyedElementEndsItsTweenSilentlyAndKillFindsIt) {
    auto* image = Rect("Image")->gameObject()->AddComponent<Image>();
    bool completed = false;
    UiTweens::DOFade(image, 0, 1)->OnComplete([&] { completed = true; });
    EXPECT_TRUE(Tweens::IsTweening(image));
    Object::Destroy(image->gameObject());
    // Runs beyond the full second, so a completion that was merely late would be noticed.
    StepSeconds(1.5f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::TotalPlayingTweens(), 0);

    auto* group = Rect("Group")->gameObject()->AddComponent<CanvasGroup>();
    UiTweens::DOFade(group, 0, 1);
    // Kill finds tweens by the component they were made on and returns how many it ended.
    EXPECT_EQ(Tweens::Kill(group), 1);
    // The cast selects the CanvasGroup overload. A null target still yields an active tween, so
    // calls chained onto the result have an object to work on, and the mistake is reported in the
    // log.
    EXPECT_EQ(UiTweens::DOFade(static_cast<CanvasGroup*>(nullptr), 0, 1)->IsActive(), true) << "still chainable";
    EXPECT_TRUE(log->Contains("UiTweens::DOFade has nothing to tween"));
}

TEST_F(UiTweensTest, AlphaAndColourTweenComponentsPlayByFactor) {
    auto* go = Rect("Label")->gameObject();
    auto* image = go->AddComponent<Image>();
    auto* alpha = TweenAlpha::Begin(go, 1, 0.0f);
    // Set after Begin but before the first step, so the whole run is linear and half the time
    // gives an alpha of 0.5.
    alpha->method = Ease::Linear;
    StepSeconds(0.5f);
    EXPECT_NEAR(image->color().a, 0.5f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(image->color().a, 0);
    EXPECT_FALSE(alpha->enabled()) << "a Once tween stops at its end";

    auto* sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
    // With a duration of 0 the colour is applied inside Begin: no frame is stepped before the
    // check, and the component is already disabled.
    auto* color = TweenColor::Begin(sprite->gameObject(), 0, Color::blue());
    EXPECT_EQ(sprite->color(), Color::blue()) << "no duration: there at once";
    EXPECT_FALSE(color->enabled());

    // Without a colour the alpha goes to the canvas group.
    auto* groupObject = Rect("Group")->gameObject();
    auto* group = groupObject->AddComponent<CanvasGroup>();
    auto* fade = TweenAlpha::Begin(groupObject, 1, 0.0f);
    // Sets the factor directly without stepping: a quarter of the way from 1 to 0 is 0.75.
    fade->Sample(0.25f, false);
    EXPECT_NEAR(group->alpha(), 0.75f, 1e-4f);
}
