#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "board/BoardManager.h"
#include "engine/Camera.h"
#include "engine/RenderSystem.h"
#include "engine/Screenshot.h"
#include "engine/SoftwareRenderer.h"
#include "pieces/Chip.h"
#include "tests/support/game/BoardFixture.h"

namespace {

class BoardPicture : public testing_support::BoardFixture {};

// The shipped first level in the play scene: the picture is kept next to the tests
// (board_level1.png) so that a person can look at it.
TEST_F(BoardPicture, TheFirstLevelsBoardStandsCentredWithItsPieces) {
    BuildShippedLevel(1);
    ASSERT_TRUE(Settle());
    const std::filesystem::path file = std::filesystem::current_path() / "board_level1.png";
    ASSERT_TRUE(engine::Screenshot::Capture(file));
    const engine::SoftwareRenderer& frame = engine::RenderSystem::Get().framebuffer();
    auto pixel = [&](int x, int y) {
        const engine::Vector2 p = ScreenOf(x, y);
        // Screen points run up from the bottom; the frame runs down from the top.
        return frame.GetPixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
    };
    // The centre cell's piece is drawn in its colour at the cell's centre.
    const Chip* centre = ChipAt(4, 4);
    ASSERT_NE(centre, nullptr);
    const engine::Color c = pixel(4, 4);
    EXPECT_GT(std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}), 0.2f) << "a piece is coloured";
    // Cells outside the board show the background, darker than the slot tiles.
    const engine::Color outside = pixel(0, 0);
    EXPECT_LT(outside.r + outside.g + outside.b, 1.6f);
    // The board is centred: the left and right edges of the cell area mirror each other.
    const engine::Vector2 left = ScreenOf(1, 4), right = ScreenOf(7, 4);
    EXPECT_NEAR(left.x + right.x, static_cast<float>(frame.width()), 1.0f);
}

}  // namespace
