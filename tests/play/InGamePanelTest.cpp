/*
 * Runs a real level and checks what the in-game panel shows: score, moves, star gauges, goals,
 * bought items, the advert booster and the mask around the board. Most tests give the panel a new
 * value, step some time and read the widgets of the portrait layout. Several effects reach back
 * into the play controller, which counts throws in flight and holds the next turn, so those tests
 * check the controller's state as well. Mask tests read single pixels of the generated texture and
 * put the screen size back afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/GamePools.h"
#include "frame/SceneControlManager.h"
#include "pieces/Chip.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "play/InGameUICollectBlock.h"
#include "play/InGameUIOrientationPortrait.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/Gradient.h"
#include "ui/UIManager.h"

namespace {
using testing_support::BoardRecord;

// No row or column holds three equal colours side by side, so the starting board has no line to
// crush. Only the upper row has generators.
const std::vector<std::string> kPlain = {"N2:G N3:G N4:G N2:G N3:G", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2",
                                         "N2 N3 N4 N2 N3", "N3 N4 N2 N3 N4"};

class InGamePanel : public testing_support::SessionFixture {
protected:
    // Looked up on each call instead of being stored, because the tests reach the panel after
    // starting their level.
    CPanelGameUI& panel() { return *CPanelGameUI::Instance(); }
    InGameUIOrientationPortrait& layout() { return *panel().varPortrait; }
};

TEST_F(InGamePanel, TheScoreCountsUpFromWhatItShowsAndNeverDown) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    panel().SetTargetScore(1000);
    StepFor(0.1f);
    // A tenth of a second is too short for the count to finish, so the value lies strictly between
    // start and target.
    const int shown = panel().currentScore();
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, 1000);
    // A new target restarts from the score shown now, not from the first target.
    panel().SetTargetScore(2000);
    EXPECT_EQ(panel().oldScore, shown);
    StepFor(0.3f);
    EXPECT_EQ(panel().currentScore(), 2000);
    EXPECT_EQ(layout().TextScore->text(), "2,000");
    // A target below the shown score is ignored: the display stays at 2000 instead of counting
    // back to 500.
    panel().SetTargetScore(500);
    StepFor(0.3f);
    EXPECT_EQ(panel().currentScore(), 2000);
}

TEST_F(InGamePanel, FewMovesTurnTheMovesOrangeOverRedAndPulseExceptInTheBonus) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    struct MoveCase {
        int moves;
        bool bonus;
        bool warning;
    };
    // The warning starts at 5 moves, so 6 and 5 test both sides of the limit. The case of 3 moves
    // in the bonus shows that bonus time overrides it.
    const MoveCase cases[] = {
        {6, false, false}, {5, false, true}, {1, false, true}, {7, true, false}, {3, true, false}};
    Gradient* gradient = panel().portraitMoveCountGradient.get();
    ASSERT_NE(gradient, nullptr);
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(c.moves);
        game().isBonusTime = c.bonus;
        // Gives the pulse of the case before time to end, so that the scale read below comes from
        // this case.
        StepFor(0.5f);
        panel().SetMoveCount(c.moves);
        EXPECT_EQ(layout().TextMoveCount->text(), std::to_string(c.moves));
        EXPECT_EQ(gradient->topColor, c.warning ? panel().orangeColor : panel().yellowColor);
        EXPECT_EQ(gradient->bottomColor, c.warning ? panel().redColor : panel().orangeColor);
        StepFor(0.1f);
        const float scale = layout().TextMoveCount->transform()->localScale().x;
        if (c.warning)
            EXPECT_GT(scale, 1.2f);
        else
            EXPECT_FLOAT_EQ(scale, 1.0f);
    }
    game().isBonusTime = false;
}

TEST_F(InGamePanel, StarGaugesCoverTheirStretchAndGiveTheStars) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20, 1000);
    auto gauge = [&](int i) { return layout().starGauges[static_cast<std::size_t>(i)].get(); };
    // Stars stand at 1000, 2000 and 3000, and each gauge covers the stretch from the star before.
    // 1500 fills the first, is (1500 - 1000) / 1000 = 0.5 of the second, and leaves the third
    // empty.
    layout().UpdateStarPoint(1500);
    EXPECT_FLOAT_EQ(gauge(0)->normalizedValue(), 1.0f);
    EXPECT_FLOAT_EQ(gauge(1)->normalizedValue(), 0.5f);
    EXPECT_FLOAT_EQ(gauge(2)->normalizedValue(), 0.0f);
    EXPECT_EQ(game().StarPoint, 1);
    EXPECT_TRUE(layout().FullStarEffects[0]->activeSelf());
    EXPECT_FALSE(layout().FullStarEffects[1]->activeSelf());
    // A jump over every threshold in one step.
    panel().Reset(0, 20, {1000, 2000, 3000}, {}, 1);
    // The star count belongs to the controller, so the test sets it back itself after resetting
    // the panel.
    game().StarPoint = 0;
    layout().UpdateStarPoint(900);
    EXPECT_EQ(game().StarPoint, 0);
    layout().UpdateStarPoint(3100);
    EXPECT_EQ(game().StarPoint, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(gauge(i)->normalizedValue(), 1.0f);
    // Star scores that do not rise: the gauges fill once their score is reached, never divide by 0.
    panel().Reset(0, 20, {1000, 1000, 1000}, {}, 1);
    game().StarPoint = 0;
    layout().UpdateStarPoint(999);
    EXPECT_EQ(game().StarPoint, 0);
    layout().UpdateStarPoint(1000);
    EXPECT_EQ(game().StarPoint, 3);
}

TEST_F(InGamePanel, GoalsShowTheirIconAndCountAndTwoDecreasesWithinATenthOfASecondMakeOneEffect) {
    StartBoardLevel(BoardRecord(kPlain), {{"N1", 3}, {"", 4}, {"X9", 2}}, 20);
    // The empty code makes no widget; the unknown one an empty one with one warning.
    EXPECT_EQ(layout().ObjCollectParent->transform()->childCount(), 2);
    EXPECT_EQ(log->Count("goal without icon : X9"), 1);
    // Only a goal with a known kind is entered in the map, so the widget made for X9 appears under
    // the parent but not here.
    ASSERT_EQ(layout().dicCollectObjs.size(), 1u);
    InGameUICollectBlock* red = layout().dicCollectObjs[CollectBlockType::NormalRed].get();
    ASSERT_NE(red, nullptr);
    EXPECT_TRUE(red->ImageTarget->sprite());
    EXPECT_EQ(red->TextTargetCount->text(), "3");
    // The decrease effect comes from the pool onto the icon, and goes back after 0.9 s.
    engine::Transform* icon = red->ImageTarget->transform();
    // Counts active children by name, so an effect that was switched off on its return is left out
    // even if it still hangs under the icon.
    auto bursts = [icon] {
        int n = 0;
        for (int i = 0; i < icon->childCount(); ++i)
            n += icon->GetChild(i)->gameObject()->name() == "Eff_Collect_Obastacle" &&
                 icon->GetChild(i)->gameObject()->activeSelf();
        return n;
    };
    // The two calls come without a frame between them and share one effect. After 0.15 s the next
    // call makes a second, while the first, which lasts 0.9 s, is still there.
    panel().UpdateCollect(CollectBlockType::NormalRed, 2);
    panel().UpdateCollect(CollectBlockType::NormalRed, 1);
    EXPECT_EQ(bursts(), 1);
    StepFor(0.15f);
    panel().UpdateCollect(CollectBlockType::NormalRed, -1);
    EXPECT_EQ(bursts(), 2);
    EXPECT_EQ(log->Count("no template for Eff_Collect_Obastacle"), 0);
    StepFor(1.0f);
    EXPECT_EQ(bursts(), 0);
    // A negative count shows 0 and the check mark.
    EXPECT_EQ(red->TextTargetCount->text(), "0");
    EXPECT_TRUE(red->ObjCheck->activeSelf());
}

TEST_F(InGamePanel, BoughtMovesLandAfterTheirFlightAndKeepTheBoardBusyMeanwhile) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    panel().ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 5, false);
    StepFor(0.1f);
    // The throw in flight makes the board count as busy, so CanIWait refuses although no piece
    // moves. The 5 moves are added on landing: still 20 here, 25 about two seconds later.
    EXPECT_EQ(game().throwingMoveEffectCount, 1);
    EXPECT_FALSE(GameMain::CanIWait());
    EXPECT_EQ(game().MoveCount(), 20);
    StepFor(2.1f);
    EXPECT_EQ(game().MoveCount(), 25);
    EXPECT_EQ(game().throwingMoveEffectCount, 0);
}

TEST_F(InGamePanel, ABoughtItemWithoutItsEffectIsStillAppliedAndFreesTheBoard) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    // No effect pool, so no effect object.
    engine::Object::DestroyImmediate(GamePools::PoolGameEffect()->gameObject());
    panel().ThrowPurchasedItemEffect(SpawnStringEffectType::SuccessBuyMove, 2, false);
    EXPECT_EQ(log->Count("can't road effect"), 1);
    // No time is stepped: without a flight the 2 moves are added inside the call, and the counter
    // is back at 0, or the board would stay busy for good.
    EXPECT_EQ(game().MoveCount(), 22);
    EXPECT_EQ(game().throwingMoveEffectCount, 0);
}

}  // namespace

namespace {

// Covers the advert booster and the board mask, on the same plain board as the tests above.
class InGamePanelExtras : public testing_support::SessionFixture {
protected:
    CPanelGameUI& panel() { return *CPanelGameUI::Instance(); }
    // The mask's alpha at a screen pixel (0: the opening).
    static int AlphaAt(const engine::Sprite& sprite, int x, int y) {
        const engine::Color c = sprite.texture()->GetPixel(x, y);
        // Adding a half rounds to the nearest step, since plain truncation could turn a value just
        // under 255 into 254.
        return static_cast<int>(c.a * 255 + 0.5f);
    }
};

TEST_F(InGamePanelExtras, TheAdvertBoosterNeverShowsInATestPlayNorAgainOnceEarned) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    panel().SetActiveButtonAdBooster(true);
    EXPECT_FALSE(panel().ObjButtonAdBooster->activeSelf());
    // The scene the level was entered from decides: as the fixture leaves it the button stays
    // hidden, and coming from the lobby it may show.
    SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
    panel().SetActiveButtonAdBooster(true);
    EXPECT_TRUE(panel().ObjButtonAdBooster->activeSelf());
    EXPECT_TRUE(panel().ImageAdBoosterIcon->sprite());
    panel().SetActiveButtonAdBooster(false);
    EXPECT_FALSE(panel().ObjButtonAdBooster->activeSelf());
    // Once pressed, the booster stays hidden even when the scene would allow it.
    panel().pressedAdBooster = true;
    panel().SetActiveButtonAdBooster(true);
    EXPECT_FALSE(panel().ObjButtonAdBooster->activeSelf());
}

TEST_F(InGamePanelExtras, TheAdvertBoosterHoldsTheNextSwapFromThePressUntilItsBombStands) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    ASSERT_TRUE(WaitReadyForSwap());
    panel().StartRoutine(panel().RunAdBooster());
    // The turn flag has to drop in the routine's first stretch, before any frame passes; otherwise
    // a swap could slip in between the press and the bomb.
    EXPECT_FALSE(game().isTurnResultEnd);
    StepFor(0.5f);
    EXPECT_FALSE(game().isTurnResultEnd);
    ASSERT_TRUE(RunUntil([&] { return game().isTurnResultEnd; }, 600));
    EXPECT_TRUE(GameMain::CanIWait());
    int lineBombs = 0;
    // The starting board has no bombs, so the single one found, horizontal or vertical, is the
    // booster's.
    for (const Chip* chip : board().slotGroup->GetComponentsInChildren<Chip>())
        lineBombs += chip->chipType == ChipType::HBomb || chip->chipType == ChipType::VBomb;
    EXPECT_EQ(lineBombs, 1);
}

TEST_F(InGamePanelExtras, TheBoardMaskOpensByItsThreeRules) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    // Kept so that the portrait size can be restored after the landscape part.
    const int W = engine::Screen::width(), H = engine::Screen::height();
    // Portrait: a full-width band between the two board anchors.
    auto band = panel().InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    ASSERT_TRUE(band);
    EXPECT_EQ(UIManager::Instance()->spriteBGMaskPortrait, band);
    // Both side edges are open at half height, while the rows near the bottom and top are covered,
    // which makes it a full-width band.
    EXPECT_EQ(AlphaAt(*band, 0, H / 2), 0);
    EXPECT_EQ(AlphaAt(*band, W - 1, H / 2), 0);
    EXPECT_EQ(AlphaAt(*band, W / 2, 2), 255);
    EXPECT_EQ(AlphaAt(*band, W / 2, H - 3), 255);
    // Digging: a square of 624 world units around the board.
    auto square = panel().InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
    // The square follows the board, so its middle is taken from the board's world position through
    // the main camera and not from the middle of the screen.
    const engine::Vector3 centre =
        engine::Camera::main()->WorldToScreenPoint(board().slotGroup->transform()->position());
    EXPECT_EQ(AlphaAt(*square, static_cast<int>(centre.x), static_cast<int>(centre.y)), 0);
    EXPECT_EQ(AlphaAt(*square, 2, static_cast<int>(centre.y)), 255);
    // Enabling reuses the stored sprite.
    panel().EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    // The stored sprite wins over the requested kind: the digging square was made last and is
    // shown although Gumtrail was asked for.
    EXPECT_EQ(panel().ImageBGMask->sprite(), square);
    EXPECT_TRUE(panel().ObjBGMask->activeSelf());
    panel().DisableGameCameraMasking();
    EXPECT_FALSE(panel().ObjBGMask->activeSelf());
    // Landscape: a band as wide as the screen is high, centred on the board.
    engine::Screen::SetResolution(960, 540);
    // At 960 by 540 the band is 540 pixels wide, so it leaves covered strips on both sides, where
    // x 5 and x 955 are read.
    auto wide = panel().InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    EXPECT_EQ(AlphaAt(*wide, 480, 10), 0);
    EXPECT_EQ(AlphaAt(*wide, 5, 270), 255);
    EXPECT_EQ(AlphaAt(*wide, 955, 270), 255);
    engine::Screen::SetResolution(W, H);
}

// A mask made ahead is taken only while the opening it cuts is where the board's opening still is.
TEST_F(InGamePanelExtras, AMaskMadeAheadIsTakenOnlyForTheSameOpening) {
    StartBoardLevel(BoardRecord(kPlain), {}, 20);
    const int W = engine::Screen::width(), H = engine::Screen::height();
    panel().PrepareGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    auto band = panel().InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    EXPECT_EQ(AlphaAt(*band, 0, H / 2), 0);
    EXPECT_EQ(AlphaAt(*band, W / 2, 2), 255);
    // Made in portrait, asked for in landscape: made anew.
    panel().PrepareGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    // The change comes between preparing and asking, so the opening already cut no longer matches
    // the board's.
    engine::Screen::SetResolution(960, 540);
    auto wide = panel().InitGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Gumtrail);
    engine::Screen::SetResolution(W, H);
    // The width of 960 shows that the mask was made for the new screen. It is read after the
    // resolution went back, as a finished texture keeps its size.
    EXPECT_EQ(wide->texture()->width(), 960);
    EXPECT_EQ(AlphaAt(*wide, 480, 10), 0);
    EXPECT_EQ(AlphaAt(*wide, 5, 270), 255);
    // The portrait field holds the mask made last, even one made in landscape.
    EXPECT_EQ(UIManager::Instance()->spriteBGMaskPortrait, wide);
}

}  // namespace
