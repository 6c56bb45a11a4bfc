// The play scene drawn every frame only where it changed gives, frame after frame, the pixels of a
// fresh drawing of the whole screen: through the level's start, swaps, matches, falls, cascades
// and effects of an autoplay, and on the still board waiting for a swap (which draws nothing).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/RenderSystem.h"
#include "play/AutoPlayer.h"
#include "tests/support/game/SessionFixture.h"

namespace {

class PlaySceneRedraw : public testing_support::SessionFixture {};

int DifferingPixels(const engine::SoftwareRenderer& a, const engine::SoftwareRenderer& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    int differing = 0;
    for (int i = 0; i < a.width() * a.height(); ++i) differing += a.pixels()[i] != b.pixels()[i];
    return differing;
}

TEST_F(PlaySceneRedraw, PartlyDrawnFramesEqualFreshDrawingsThroughAnAutoplay) {
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.SetRenderEveryFrame(true);
    StartShippedLevel(3);
    AutoPlayer player;
    int compared = 0;
    bool drewPart = false;
    for (int frame = 0; frame < 600 && player.outcome() == AutoPlayer::Outcome::Playing; ++frame) {
        player.BeforeFrame();
        Step();
        const auto& areas = render.changedAreas();
        drewPart =
            drewPart || (areas.size() == 1 && areas.front() != render.framebuffer().bounds()) || areas.size() > 1;
        // Every frame early on, then every fifth: a fresh drawing is the slow part.
        if (frame > 120 && frame % 5 != 0) continue;
        ASSERT_EQ(DifferingPixels(render.framebuffer(), render.RenderAfresh()), 0) << "frame " << frame;
        ++compared;
    }
    EXPECT_TRUE(drewPart) << "some frames drew only part of the screen";
    EXPECT_GT(compared, 100);
}

TEST_F(PlaySceneRedraw, AStillBoardDrawsNothingAndStillShowsTheBoard) {
    engine::RenderSystem& render = engine::RenderSystem::Get();
    render.SetRenderEveryFrame(true);
    StartShippedLevel(3);
    ASSERT_TRUE(WaitReadyForSwap());
    // The pieces' start animations settle; the hint comes only after seconds of waiting.
    int still = 0;
    for (int frame = 0; frame < 300 && still < 10; ++frame) {
        Step();
        still = render.changedAreas().empty() ? still + 1 : 0;
    }
    EXPECT_EQ(still, 10) << "the waiting board kept drawing";
    EXPECT_EQ(DifferingPixels(render.framebuffer(), render.RenderAfresh()), 0);
}

}  // namespace
