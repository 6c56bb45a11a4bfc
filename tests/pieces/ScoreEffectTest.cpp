/*
 * Checks the floating score number: which digits it shows, its font colour, its size, its rise and
 * its return to the pool. Each test shows a score through the static call, then finds the new
 * effect as the last one spawned in the effect pool. The digits are read back from the names of
 * the sprites on the active renderers.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "pieces/ScoreEffect.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {

class FloatingScore : public testing_support::BoardFixture {
protected:
    ScoreEffect* Show(int score, int colour) {
        ScoreEffect::SetScoreEffect(score, {10, 20, 0}, colour);
        // SetScoreEffect's result is not used here, so the effect is looked up in the pool; this
        // relies on the newest spawn being last in the list.
        const auto spawned = GamePools::PoolGameEffect()->spawned();
        return spawned.empty() ? nullptr : spawned.back()->GetComponent<ScoreEffect>();
    }
    std::string Shown(const ScoreEffect* effect) {
        std::string digits;
        // Place 0 holds the ones, so counting down gives reading order. Unused places are inactive
        // and skipped: 1999 uses places 3 to 0 only.
        for (int k = ScoreEffect::kDigitPlaces - 1; k >= 0; --k) {
            const engine::SpriteRenderer* r = effect->ImageScoresDigit[static_cast<std::size_t>(k)].get();
            if (!r->gameObject()->activeSelf()) continue;
            const std::string& name = r->sprite()->name();
            digits += name.back();
        }
        return digits;
    }
};

TEST_F(FloatingScore, LargeScoresFloatBiggerAndOnlySixDigitsShow) {
    const ScoreEffect* small = Show(1999, 0);
    ASSERT_NE(small, nullptr);
    EXPECT_FLOAT_EQ(small->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Shown(small), "1999");
    // The size changes exactly at 2000: 1999 stays at 1.0.
    const ScoreEffect* large = Show(2000, 0);
    EXPECT_FLOAT_EQ(large->transform()->localScale().x, 1.4f);
    EXPECT_EQ(Shown(Show(1234567, 0)), "234567");
}

TEST_F(FloatingScore, DigitsTakeTheColourOfTheCrushAndRedForAnyOther) {
    struct Case {
        int colour;
        const char* font;
    };
    for (const Case c : {Case{0, "red"}, Case{7, "red"}, Case{-1, "red"}, Case{4, "blue"}, Case{2, "yellow"}}) {
        // A score of 60 puts 0 in the ones place, so the expected name ends in _0 whatever the
        // colour.
        const ScoreEffect* effect = Show(60, c.colour);
        const std::string name = effect->ImageScoresDigit[0]->sprite()->name();
        EXPECT_EQ(name, std::string("digit_") + c.font + "_0") << c.colour;
    }
}

TEST_F(FloatingScore, TheNumberRisesUnderTheEffectCameraAndGoesBackToItsPool) {
    ScoreEffect* effect = Show(60, 1);
    EXPECT_EQ(effect->transform()->parent(), game().GameEffectCamera->transform());
    const float startY = effect->transform()->localPosition().y;
    StepSeconds(1.1f);
    EXPECT_GT(effect->transform()->localPosition().y, startY + 50);
    // At 1.3 s in total the effect has ended.
    StepSeconds(0.2f);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

}  // namespace
