#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "pieces/Chip.h"
#include "pieces/Dig.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/PastryBag.h"
#include "pieces/SpriteDrink.h"
#include "play/GameMain.h"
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

namespace {
using testing_support::BoardRecord;

// Blasts in the play scene: a row cleared by a line bomb, a bomb's ring, a crushed line, and
// the floating scores (board_blasts.png beside the tests).
TEST_F(BoardPicture, BlastsLightUpTheirCells) {
    std::vector<std::string> rows(7, "N3 N4 N3 N4 N3 N4 N3");
    rows[1] = rows[3] = rows[5] = "N4 N3 N4 N3 N4 N3 N4";
    rows[1] = "N4 N3 N4 N3 N5B N3 N4";
    rows[5] = "N1H N3 N4 N3 N4 N3 N4";
    rows[3] = "N4 N3 N2 N2 N2 N3 N4";
    BuildBoard(BoardRecord(rows));
    ASSERT_TRUE(Settle());
    const engine::SoftwareRenderer& frame = engine::RenderSystem::Get().framebuffer();
    engine::RenderSystem::Get().RenderFrame();
    // The background left of the board, level with the line bomb's row.
    auto brightness = [&] {
        const engine::Vector2 p = ScreenOf(0, 1);
        const engine::Color c = frame.GetPixel(8, frame.height() - 1 - static_cast<int>(p.y));
        return c.r + c.g + c.b;
    };
    const float before = brightness();
    StartMatchResolution();
    board().SlotCrush(0, 1, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
    board().SlotCrush(4, 5, false, ScoreType::ChipCrushByItemBlock, true, 0, -1, Side::Null, false, -1);
    Step(8);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_blasts.png"));
    EXPECT_GT(brightness(), before + 0.5f) << "the beam runs along the row, past the board";
}

}  // namespace

namespace {
using testing_support::BoardRecord;

// Walls, the six tunnel tubes and one open tube, obstacles and a jelly paint under way
// (board_walls.png beside the tests).
TEST_F(BoardPicture, WallsAndTunnelsStandOutOnTheBoard) {
    std::vector<std::string> rows(7, "N3 N4 N3 N4 N3 N4 N3");
    rows[0] = "N1:TN1 N2:TN2 N1:TN3 N2:TN4 N1:TN5 N2:TN6 N1:TN7";
    rows[2] = "N1:WV N2:WV N1 N2:WH N5:WH O1 O2.3";
    rows[4] = "O3.2 O11.1.H3 O13.2:4 O10 O12 O5 O4";
    rows[6] = "N1:J N2:J N3 N4 N5 N6 N1";
    BuildBoard(BoardRecord(rows), GoalTarget::Jelly);
    ASSERT_TRUE(Settle());
    board().GenerateJellyFirst();
    Step(30);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_walls.png"));
    const engine::SoftwareRenderer& frame = engine::RenderSystem::Get().framebuffer();
    // The wall bar on the right edge of (0, 4) is dark chocolate between two light pieces.
    const engine::Vector2 a = ScreenOf(0, 4), b = ScreenOf(1, 4);
    const engine::Color bar =
        frame.GetPixel(static_cast<int>((a.x + b.x) / 2), frame.height() - 1 - static_cast<int>(a.y));
    EXPECT_LT(bar.r + bar.g + bar.b, 1.5f);
    EXPECT_GT(bar.r, bar.b) << "brown";
}

}  // namespace

namespace {
using testing_support::BoardRecord;

// The stationary obstacles standing (top row) and as hits change them (bottom row): the jail
// breaking, a crunky that lost a layer, a drink down one fill level, a woken number chocolate
// (board_obstacle_hits.png beside the tests).
TEST_F(BoardPicture, ObstaclesShowTheirHitStates) {
    BuildBoard(
        BoardRecord({"O1 O2.3 O11.2.H3 O13.3:2 O10 O12", "N1 N2 N3 N4 N5 N6", "O1 O2.3 O11.2.H3 O13.3:1 O10 O12"}));
    ASSERT_TRUE(Settle());
    board().BlockCrush(0, 0, false, 0, -1);
    board().BlockCrush(1, 0, false, 0, -1);
    board().BlockCrush(2, 0, false, 1, -1);
    game().ActiveNumberChocolate(1);
    Step(8);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_obstacle_hits.png"));
    EXPECT_EQ(board().GetBlock(3, 0), nullptr) << "number 1 woke";
    EXPECT_NE(board().GetBlock(3, 2), nullptr) << "number 2 sleeps";
    const auto* drink = dynamic_cast<const SpriteDrink*>(board().GetBlock(2, 0));
    ASSERT_NE(drink, nullptr);
    EXPECT_EQ(drink->Level, 2);
}

// Candies: one waiting on the board, one rolling with a line bomb's beams, a large candy rolling
// three cells wide (board_candy.png beside the tests, and the stop in board_candy_stop.png).
TEST_F(BoardPicture, CandiesRollAcrossTheBoard) {
    std::vector<std::string> rows(7, "N3 N4 N3 N4 N3 N4 N3");
    rows[1] = rows[3] = rows[5] = "N4 N3 N4 N3 N4 N3 N4";
    rows[1] = "N0L N2H N4 N3 N4 N3 N4";
    rows[3] = "N4 N3 N4 N3 N4 N0L N4";
    rows[5] = "N0L N0L N4 N3 N4 N3 N4";
    BuildBoard(BoardRecord(rows));
    ASSERT_TRUE(Settle());
    MixCells(0, 5, 1, 5);
    MixCells(0, 1, 1, 1);
    StepSeconds(0.95f);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_candy.png"));
    const engine::SoftwareRenderer& frame = engine::RenderSystem::Get().framebuffer();
    // The waiting candy's sweet is pink at the cell's centre.
    const engine::Vector2 p = ScreenOf(5, 3);
    const engine::Color c = frame.GetPixel(static_cast<int>(p.x), frame.height() - 1 - static_cast<int>(p.y));
    EXPECT_GT(c.r, c.b);
    EXPECT_GT(c.r, c.g);
    StepSeconds(0.5f);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_candy_stop.png"));
    EXPECT_TRUE(Settle());
}

}  // namespace

namespace {
using testing_support::BoardRecord;

// The acting obstacles standing (top row) and as play changes them (bottom row): a jam bottle two
// hits full, a stunned pastry bag, a stunned slime, a dead slime, and a crow hopping while the top
// slime breeds (board_acting_obstacles.png beside the tests).
TEST_F(BoardPicture, ActingObstaclesShowTheirStates) {
    BuildBoard(BoardRecord({"O4 O7 O9 O3.3 O6 N1", "N1 N2 N3 N4 N5 N6", "O3.3 O6 O9 O9 N2 O4"}));
    ASSERT_TRUE(Settle());
    game().EventCounter();
    board().BlockCrush(0, 0, false, 0, -1);
    game().EventCounter();
    board().BlockCrush(0, 0, false, 0, -1);
    board().BlockCrush(1, 0, false, 0, -1);
    board().BlockCrush(2, 0, false, 0, -1);
    auto* dead = dynamic_cast<GreenSlimeParent*>(board().GetBlock(3, 0));
    ASSERT_NE(dead, nullptr);
    dead->CrushByBooster(Booster::BoosterType::Hammer);
    if (auto* slime = dynamic_cast<GreenSlimeParent*>(board().GetBlock(2, 2))) slime->Breeding();
    StepSeconds(0.7f);
    game().StartRoutine(game().DoMoveCrow());
    StepSeconds(0.45f);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_acting_obstacles.png"));
    const auto* bag = dynamic_cast<const PastryBag*>(board().GetBlock(1, 0));
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->IsStunShown());
    EXPECT_TRUE(dead->isCrushed);
    EXPECT_TRUE(dead->objDeathLoopEffect);
}

}  // namespace

namespace {
using testing_support::BoardRecord;

// Dig blocks and a yarn line standing (top rows) and as hits change them: earth of each content
// cracked down a level, a candy block breaking, a button gone from the yarn line's left end while
// its thread unravels (board_dig_and_yarn.png beside the tests).
TEST_F(BoardPicture, DigBlocksAndYarnShowTheirHitStates) {
    BuildBoard(BoardRecord({"O8.H3 O8.H3.C1 O8.H3.B1 O8.H3.B2 O8.H3.B3 O8.G3.T1 O8.S3.T1 O8.B3.T1 O8.H1",
                            "O8.H2 O8.H2.C1 O8.H2.B1 O8.H2.B2 O8.H2.B3 O8.G2.T1 O8.S2.T1 O8.B2.T1 O8.H1.C1",
                            "N1 N2 N3 N4 N1 N2 N3 N4 N1", "E:YARN.1 E:YARN E:YARN E:YARN E:YARN.2 N2 N3 N4 N1"}),
               GoalTarget::Digging);
    ASSERT_TRUE(Settle());
    game().EventCounter();
    for (int x = 0; x < 8; ++x) board().BlockCrush(x, 2, false, 0, -1);
    board().BlockCrush(8, 2, false, 0, -1);
    board().BlockCrush(0, 0, false, 0, -1);
    StepSeconds(0.7f);
    ASSERT_TRUE(engine::Screenshot::Capture(std::filesystem::current_path() / "board_dig_and_yarn.png"));
    const auto* dig = dynamic_cast<const Dig*>(board().GetBlock(0, 2));
    ASSERT_NE(dig, nullptr);
    EXPECT_EQ(dig->level, 1);
    EXPECT_EQ(board().GetBlock(8, 2), nullptr) << "the candy block broke";
    EXPECT_EQ(board().GetBlock(0, 0), nullptr) << "the button piece unravelled";
}

}  // namespace
