/*
 * Watches the layers that lie over the scenes: the loading overlay, the scene-change curtain and
 * the fireworks layer. Frame objects are built from a registered scene, and the tests then advance
 * time in steps and read alpha, fade state and active flags at chosen moments. The step lengths
 * are tied to the fade and effect times, so a changed duration moves the expected values.
 */
#include <gtest/gtest.h>

#include <vector>

#include "content/FrameObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "frame/SceneControlManager.h"
#include "tests/support/SceneFixture.h"
#include "ui/UIManager.h"
#include "ui/UIModalLoading.h"
#include "ui/UIOverlayEffectManager.h"
#include "ui/UISceneLoading.h"

namespace {
class OverlayTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Must be registered before LoadScene asks for it by name; the managers used below are
        // reached once the scene is built.
        engine::SceneRegistry::Register("Frame", [](engine::Scene&) { content::BuildFrameObjects(); });
        engine::SceneRegistry::LoadScene("Frame");
        Step();
    }
};
}  // namespace

TEST_F(OverlayTest, LoadingOverlayFadesInAndOutWithItsDefaultTimes) {
    UIManager* ui = UIManager::Instance();
    UIModalLoading* loading = ui->modalLoading.get();
    ui->ShowLoading();
    ui->ShowLoading();  // a second show while up changes nothing
    EXPECT_TRUE(ui->IsModalLoading);
    // Halfway through a fade of 0.4 s. The tolerance allows for time advancing in whole frames.
    StepSeconds(0.2f);
    EXPECT_NEAR(loading->PanelObject->alpha(), 0.5f, 0.05f);
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(loading->PanelObject->alpha(), 1.0f);
    EXPECT_EQ(loading->CurFadeState, UIModalLoading::FadeState::None);
    ui->HideLoading();
    StepSeconds(0.4f);
    // Fading out ends by switching the object off, not just by leaving it transparent.
    EXPECT_FALSE(loading->gameObject()->activeSelf());
    EXPECT_FALSE(ui->IsModalLoading);
}

TEST_F(OverlayTest, CurtainFadeInDuringAFadeOutRestartsFromClear) {
    auto* curtain = static_cast<UISceneLoading*>(SceneControlManager::Instance()->sceneChangeLoading.get());
    SceneControlManager::Instance()->StartRoutine(
        curtain->FadeIn(SceneType::Lobby, SceneChangeEffect::Color, nullptr, engine::Color::black()));
    // Long enough for the fade-in to finish, so the fade-out starts from full alpha. At 0.4 s it
    // is half done, which makes it 0.8 s long.
    StepSeconds(0.625f);
    EXPECT_FLOAT_EQ(curtain->currentPanel->alpha(), 1.0f);
    curtain->FadeOut(nullptr);
    StepSeconds(0.4f);
    EXPECT_NEAR(curtain->currentPanel->alpha(), 0.5f, 0.05f);
    SceneControlManager::Instance()->StartRoutine(
        curtain->FadeIn(SceneType::Lobby, SceneChangeEffect::Color, nullptr, engine::Color::black()));
    // No step lies between the start and this check: the routine's first part runs inside
    // StartRoutine and clears the panel at once, instead of going on from 0.5.
    EXPECT_FLOAT_EQ(curtain->currentPanel->alpha(), 0.0f);
    EXPECT_EQ(curtain->CurFadeState, UISceneLoading::FadeState::FadeIn);
}

TEST_F(OverlayTest, CurtainFadeOutWithoutAPanelEndsAtOnce) {
    auto* curtain = static_cast<UISceneLoading*>(SceneControlManager::Instance()->sceneChangeLoading.get());
    bool called = false;
    // No fade-in has run in this test, so there is no panel to fade. The callback is dropped, not
    // delayed, as the frame after shows.
    curtain->FadeOut([&] { called = true; });
    EXPECT_EQ(curtain->CurFadeState, UISceneLoading::FadeState::None);
    Step();
    EXPECT_FALSE(called);
}

// Whoever the completion callback calls already sees the fade as ended.
TEST_F(OverlayTest, AFinishedFadeReadsNoneInItsCompletionCallback) {
    auto* curtain = static_cast<UISceneLoading*>(SceneControlManager::Instance()->sceneChangeLoading.get());
    UIModalLoading* loading = UIManager::Instance()->modalLoading.get();
    std::vector<UIFadeState> seen;
    // The state is taken at the moment of the callback; reading it afterwards would not show the
    // order of the two.
    auto curtainSeen = [&] { seen.push_back(curtain->CurFadeState); };
    auto loadingSeen = [&] { seen.push_back(loading->CurFadeState); };
    SceneControlManager::Instance()->StartRoutine(
        curtain->FadeIn(SceneType::Lobby, SceneChangeEffect::Color, curtainSeen, engine::Color::black()));
    // Each wait is longer than its fade, so one fade has ended before the next begins.
    StepSeconds(0.7f);
    curtain->FadeOut(curtainSeen);
    StepSeconds(0.9f);
    loading->FadeIn(loadingSeen);
    StepSeconds(0.5f);
    loading->FadeOut(loadingSeen);
    StepSeconds(0.5f);
    // Comparing with exactly four entries also proves that each of the four callbacks ran once.
    EXPECT_EQ(seen, std::vector<UIFadeState>(4, UIFadeState::None));
}

TEST_F(OverlayTest, FireworksLayerStaysUpUntilTheLastEffectEnds) {
    UIOverlayEffectManager* effects = UIOverlayEffectManager::Instance();
    EXPECT_FALSE(effects->gameObject()->activeSelf());  // reset before its first frame
    effects->ShowEffectRibbonFireworks();
    StepSeconds(1.0f);
    effects->ShowEffectRibbonFireworks();
    // Now 3.5 s after the first effect and 2.5 s after the second. The last step brings the second
    // to 3.3 s, so an effect lasts between 2.5 and 3.3 s, and the layer goes only when the count
    // is back at 0.
    StepSeconds(2.5f);  // the first has ended
    EXPECT_TRUE(effects->gameObject()->activeSelf());
    EXPECT_EQ(effects->showObjCount, 1);
    StepSeconds(0.8f);
    EXPECT_FALSE(effects->gameObject()->activeSelf());
    EXPECT_EQ(effects->showObjCount, 0);
}
