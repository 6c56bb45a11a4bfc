/*
 * Drives a level past its end and checks what follows: the bonus show and clear popup after a win,
 * the game over popup with its continue after a loss, and the retry, quit and next-level steps. A
 * win or loss is forced by calling the game directly or reached by an autoplay, then frames are
 * stepped until a popup or a counter shows that the flow has arrived. The flows share the player
 * data, the popup manager and the previous scene type, which decides whether a win counts as a
 * real play. That type is therefore set after the start and before the result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/SceneControlManager.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/AutoPlayer.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/ItemsShopCoinPackage.h"
#include "screens/PopupClearNewAnimationEvent_Star.h"
#include "screens/PopupGameClearNew.h"
#include "screens/PopupGameOver.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
using testing_support::BoardRecord;

// 5 x 5 of plain pieces without a line, generators on top.
const std::vector<std::string> kPlain = {"N2:G N3:G N4:G N2:G N3:G", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2",
                                         "N2 N3 N4 N2 N3", "N3 N4 N2 N3 N4"};
// Three plain pieces in a row under generators.
const std::vector<std::string> kThreePieces = {"N2:G N3:G N4:G"};

// The result flows of a real play: the level starts as a test play (so that its own board is
// played), then the play counts as one entered from the lobby.
class ResultFlow : public testing_support::SessionFixture {
protected:
    MapData& StartBoardLevel(const PacketGameMapData& record, const Goals& goals, int moves, int firstStar = 1000) {
        MapData& level = SessionFixture::StartBoardLevel(record, goals, moves, firstStar);
        // Without this a win takes the test play's way out, with no show and no popup, as
        // ATestPlayWinGoesStraightBackWithoutTheShowOrAResult checks.
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        return level;
    }

    // A multiset keeps duplicates, so two bombs differ from one. Pieces already being destroyed
    // are left out, and a removed board gives an empty set.
    std::multiset<ChipType> Specials() {
        std::multiset<ChipType> kinds;
        if (engine::GameObject* group = board().slotGroup.get())
            for (const Chip* chip : group->GetComponentsInChildren<Chip>())
                if (chip->chipType != ChipType::SimpleChip && !chip->destroing) kinds.insert(chip->chipType);
        return kinds;
    }
    PopupManager& popups() { return *PopupManager::Instance(); }
    // The type alone is not enough: there must also be a popup object behind it.
    bool PopupOnTop(PopupType type) { return popups().CurrentPopupType == type && popups().CurrentPopup; }
    // Loses the level with moves left, as the session loop does when no move is left.
    void Lose(GameFailResultReason reason) {
        game().ResultGameLose(reason);
        // Marks the game as waiting for the player's choice to continue; a bought continue must
        // clear it again.
        game().waitContinue = true;
    }
};

// One pass turns at most one move per plain piece. With 5 moves and 3 pieces the first pass uses 3
// and leaves 2, and the second uses those 2 on refilled pieces.
TEST_F(ResultFlow, TheBonusShowTurnsMovesIntoLineBombsAndBombsInTurnPassAfterPass) {
    // A first star at 1000000 points keeps the score below any star, which the last check needs.
    StartBoardLevel(BoardRecord(kThreePieces), {}, 5, 1000000);
    const int before = game().Score();
    game().ResultGameWin();
    ASSERT_TRUE(game().isBonusTime);
    ASSERT_TRUE(RunUntil([&] { return game().MoveCount() == 2; }, 600));
    // The set is compared without order or position, so the test does not depend on which piece
    // became which bomb.
    EXPECT_EQ(Specials(), (std::multiset<ChipType>{ChipType::SimpleBomb, ChipType::HBomb, ChipType::VBomb}));
    // Each converted move pays 3000, here 9000; the bombs have not yet added points of their own.
    EXPECT_EQ(game().Score(), before + 3 * 3000);
    // The second pass comes after the refill, and goes on with the order.
    ASSERT_TRUE(RunUntil([&] { return game().MoveCount() == 0; }, 1500));
    EXPECT_EQ(Specials(), (std::multiset<ChipType>{ChipType::HBomb, ChipType::VBomb}));
    ASSERT_TRUE(RunUntil([&] { return PopupOnTop(PopupType::PopupGameClearNew); }, 1500));
    EXPECT_FALSE(game().isBonusTime);
    EXPECT_EQ(LogCount("ResultGameWin"), 1);
    // No star by the score, saved as one.
    EXPECT_EQ(PlayerDataManager::Instance()->GetLevelStarCount(MapData::main->gid), 1);
}

TEST_F(ResultFlow, ASkipAfterTwoOfFiveMovesAddsTenThousandForEveryMoveLeftWhenTheShowBegan) {
    StartBoardLevel(BoardRecord(kPlain), {}, 5, 1000000);
    const int before = game().Score();
    game().ResultGameWin();
    // Stops the show after two of the five moves, so that moves used, moves left and moves at the
    // beginning are three different numbers.
    ASSERT_TRUE(RunUntil([&] { return game().MoveCount() == 3; }, 600));
    CPanelGameUI::Instance()->OnPressTouchToSkipGameEndBonus();
    EXPECT_FALSE(game().isBonusTime);
    // 6000 for the two converted moves plus 50000 for the skip. Paying for the 3 moves still left
    // would give 30000 instead, so the two rules cannot be confused.
    EXPECT_EQ(game().Score(), before + 2 * 3000 + 5 * 10000);
    StepFor(0.1f);
    EXPECT_TRUE(PopupOnTop(PopupType::PopupGameClearNew));
    // A second win while the result stands changes nothing.
    game().ResultGameWin();
    EXPECT_FALSE(game().isBonusTime);
}

// At a streak of 3 two bombs are placed and at 6 an HBomb and a VBomb join them; 2 is just below
// the first step.
TEST_F(ResultFlow, ALosingStreakOnTheCurrentLevelPlacesBombsThenLineBombsBeforeTheGameOverPopup) {
    struct StreakCase {
        int streak;
        std::multiset<ChipType> specials;
    };
    const StreakCase cases[] = {
        {2, {}},
        {3, {ChipType::SimpleBomb, ChipType::SimpleBomb}},
        {6, {ChipType::SimpleBomb, ChipType::SimpleBomb, ChipType::HBomb, ChipType::VBomb}},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.streak);
        MapData& level = StartBoardLevel(BoardRecord(kPlain), {}, 10);
        PlayerDataManager* player = PlayerDataManager::Instance();
        // The fixture's level must carry the number of the player's current level for the loss to
        // count towards the streak.
        level.gid = player->CurrentLevelNo;
        // The loss itself adds one, so the count starts one lower: 2 becomes 3 in the second case.
        player->lastLevelStreakFailCount = c.streak - 1;
        Lose(GameFailResultReason::MissionFailed);
        EXPECT_EQ(player->lastLevelStreakFailCount, c.streak);
        ASSERT_TRUE(RunUntil([&] { return PopupOnTop(PopupType::PopupGameOver); }, 1500));
        // The popup is already on top here, so the pieces must have been placed before it opened.
        EXPECT_EQ(Specials(), c.specials);
        // Each case needs its own session, and the test framework runs SetUp and TearDown just
        // once around the whole loop. Calling the pair by hand in this order keeps them balanced.
        TearDown();
        SetUp();
    }
}

TEST_F(ResultFlow, TheGameOverKindFollowsTheGoalObjectsLeft) {
    struct KindCase {
        const char* what;
        Goals goals;
        PopupType kind;
    };
    const KindCase cases[] = {{"score only", {}, PopupType::PopupGameOver},
                              {"one left", {{"N1", 1}}, PopupType::PopupGameOver},
                              {"two left", {{"N1", 1}, {"N3", 1}}, PopupType::PopupGameOverCollectInfo}};
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartBoardLevel(BoardRecord(kPlain), c.goals, 10);
        // Asked right after the start, before any piece is collected, so the objects left are
        // exactly the goals given: 0, 1 and 2.
        EXPECT_EQ(game().GetGameOverPoupupType(), c.kind);
        TearDown();
        SetUp();
    }
}

TEST_F(ResultFlow, AfterAShuffleLimitLossTheGameOverPopupOffersNoContinue) {
    StartBoardLevel(BoardRecord(kPlain), {{"N1", 5}, {"N3", 5}}, 10);
    // More than enough for a continue, so a refusal cannot come from a lack of coins.
    PlayerDataManager::Instance()->Coin = 100;
    Lose(GameFailResultReason::ShuffleLimit);
    ASSERT_TRUE(RunUntil([&] { return PopupOnTop(PopupType::PopupGameOverCollectInfo); }, 600));
    // The manager holds popups by their base type; the cast also confirms which class was opened.
    auto* popup = dynamic_cast<PopupGameOver*>(popups().CurrentPopup.get());
    ASSERT_NE(popup, nullptr);
    StepFor(0.1f);
    EXPECT_FALSE(popup->ObjNormalButton->activeSelf());
    EXPECT_FALSE(popup->ObjButtonAD->activeSelf());
    // Calling the handler directly goes past the hidden button: even then no coin may be taken.
    popup->OnEventOK();
    EXPECT_EQ(PlayerDataManager::Instance()->Coin, 100);
}

// The continue costs 9 coins, so the two cases sit on either side of the price.
TEST_F(ResultFlow, NineCoinsBuyFiveMovesThatContinueOnceTheyHaveFlownInAndEightOpenTheCoinShop) {
    for (int coins : {9, 8}) {
        SCOPED_TRACE(coins);
        StartBoardLevel(BoardRecord(kPlain), {{"N1", 1}}, 10);
        PlayerDataManager* player = PlayerDataManager::Instance();
        player->Coin = coins;
        Lose(GameFailResultReason::MissionFailed);
        ASSERT_TRUE(RunUntil([&] { return PopupOnTop(PopupType::PopupGameOver); }, 600));
        auto* popup = dynamic_cast<PopupGameOver*>(popups().CurrentPopup.get());
        ASSERT_NE(popup, nullptr);
        StepFor(0.1f);
        // Read before the purchase, as the five moves are added later, when their flight has
        // landed.
        const int moves = game().MoveCount();
        popup->OnEventOK();
        if (coins == 8) {
            EXPECT_EQ(player->Coin, 8);
            EXPECT_TRUE(PopupOnTop(PopupType::PopupShopCoin));
            // The coin shop opens over the game over popup, which has to stay open beneath it.
            EXPECT_TRUE(popups().IsOpendPopupObject(PopupType::PopupGameOver));
        } else {
            EXPECT_EQ(player->Coin, 0);
            EXPECT_FALSE(popups().IsOpendPopupObject(PopupType::PopupGameOver));
            // Still lost while the moves fly in.
            EXPECT_EQ(game().MoveCount(), moves);
            EXPECT_TRUE(game().isGameResult);
            // The board must not count as idle during the flight, or play could go on before the
            // moves have arrived.
            EXPECT_FALSE(GameMain::CanIWait());
            // The end of the lost state marks the landing, so the move count is read only after
            // it.
            ASSERT_TRUE(RunUntil([&] { return !game().isGameResult; }, 300));
            EXPECT_EQ(game().MoveCount(), moves + 5);
            EXPECT_TRUE(game().isPlaying);
            EXPECT_FALSE(game().waitContinue);
            // The close ran no lose handling.
            EXPECT_FALSE(game().outOfGame);
        }
        TearDown();
        SetUp();
    }
}

TEST_F(ResultFlow, TheGameOversBundleOfferShowsTheFirstBundleAndGoesWithThePopupWhicheverWayItCloses) {
    for (const bool byContinue : {false, true}) {
        SCOPED_TRACE(byContinue);
        StartBoardLevel(BoardRecord(kPlain), {{"N1", 1}}, 10);
        // Exactly the price of a continue, so OnEventOK closes the popup by buying and does not
        // open the coin shop.
        PlayerDataManager::Instance()->Coin = 9;
        Lose(GameFailResultReason::MissionFailed);
        ASSERT_TRUE(RunUntil([&] { return PopupOnTop(PopupType::PopupGameOver); }, 600));
        auto* popup = dynamic_cast<PopupGameOver*>(popups().CurrentPopup.get());
        // The offer is looked for a second after the popup has come up.
        StepFor(1.0f);
        ASSERT_TRUE(popup->objBundlePack);
        // A reference of its own, because the popup that holds objBundlePack closes below and must
        // not be read afterwards.
        engine::Ref<engine::GameObject> offer(popup->objBundlePack.get());
        auto* row = offer->GetComponentInChildren<ItemsShopCoinPackage>();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->coinPackageData.coinValue, 20);
        EXPECT_EQ(row->productType, 11);
        EXPECT_EQ(row->coinShopType, PopupShopCoin::CoinShopType::GameOver);
        if (byContinue)
            popup->OnEventOK();
        else
            popup->OnEventClose();
        // The offer is given two frames to go after the popup closes.
        Step(2);
        EXPECT_FALSE(offer);
        TearDown();
        SetUp();
    }
}

TEST_F(ResultFlow, OnlyEverySecondRetryForcesItsAdvertAndUnlimitedLivesTakeNone) {
    // A static count that outlives a single game, so another test's retries could shift the
    // sequence.
    GameMain::retryCount = 0;
    PlayerDataManager* player = PlayerDataManager::Instance();
    StartBoardLevel(BoardRecord(kPlain), {}, 10);
    player = PlayerDataManager::Instance();
    player->SetLife(5);
    // The count after each retry: it goes to 1, returns to 0 on the second, where the advert is
    // due, and starts again at 1.
    const std::vector<int> counts = {1, 0, 1};
    // The log keeps growing, so a new session shows as a rise above this number and not as a fixed
    // count.
    int starts = LogCount("StartSession");
    for (std::size_t i = 0; i < counts.size(); ++i) {
        SCOPED_TRACE(i);
        const int lives = player->Life;
        GameMain::main->OnEventGameRetry();
        EXPECT_EQ(GameMain::retryCount, counts[i]);
        EXPECT_EQ(player->Life, lives - 1);
        // Marks the life as taken for a game in progress; the retry under unlimited lives takes
        // none and leaves the mark off.
        EXPECT_TRUE(player->NeedGameClearAfterLifeIncrease);
        ASSERT_TRUE(RunUntil([&] { return LogCount("StartSession") > starts; }, 1500));
        starts = LogCount("StartSession");
        // A retry starts the play scene again, so main may be null for a while and is tested
        // before it is read. The next retry waits until the turn has ended.
        ASSERT_TRUE(RunUntil([] { return GameMain::main && GameMain::main->isTurnResultEnd; }, 1500));
    }
    // From here a retry must leave the life count alone.
    player->IncInifityLifeTime(3600);
    const int lives = player->Life;
    GameMain::main->OnEventGameRetry();
    EXPECT_EQ(player->Life, lives);
    EXPECT_FALSE(player->NeedGameClearAfterLifeIncrease);
}

}  // namespace

namespace {

// The one planned swap is (2, 1) to the right: the row N1 N1 N3 N1 N2 becomes N1 N1 N1 N3 N2, a
// line of three.
const std::vector<std::string> kOneRedSwap = {"N2:G N3:G N4:G N2:G N3:G", "N3 N4 N2 N3 N4", "N4 N2 N3 N4 N2",
                                              "N1 N1 N3 N1 N2", "N2 N3 N4 N2 N3"};

class ResultQuit : public testing_support::SessionFixture {};

// The quit stops both schedulers before the board goes: no flight lands and no hint shows on the
// removed board.
TEST_F(ResultQuit, AQuitDuringAGoalFlightAndBeforeAHintTouchesNoRemovedBoard) {
    StartBoardLevel(BoardRecord(kOneRedSwap), {{"N1", 10}}, 5);
    ASSERT_TRUE(WaitReadyForSwap());
    DragToward(2, 1, Side::Right);
    // Catches the moment when matched pieces are on their way to the goal panel and have not all
    // been counted.
    ASSERT_TRUE(RunUntil([&] { return game().throwingCollectItemCount > 0; }, 300));
    // The first goal is the N1 goal; this is its count at the moment of leaving.
    const int left = game().countOfEachTargetCount[0];
    game().ProcessGameQuit(false);
    EXPECT_FALSE(board().slotGroup);
    // Long enough for the pending flights to have landed and for a hint to have come up, had they
    // not been stopped.
    StepFor(9);
    EXPECT_EQ(game().countOfEachTargetCount[0], left);
    EXPECT_FALSE(game().isPlaying);
    // A late callback on the removed board would show as a logged error; the log is printed if the
    // check fails.
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0) << log->Dump();
}

}  // namespace

namespace {

class ResultNext : public testing_support::SessionFixture {
protected:
    // Gives the small board the number of a chosen level and makes it count as entered from the
    // lobby, so rules tied to level numbers can be tested without the real level.
    MapData& StartAsLevel(int gid) {
        MapData& level = StartBoardLevel(BoardRecord(kOneRedSwap), {}, 10);
        level.gid = gid;
        SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
        return level;
    }
};

TEST_F(ResultNext, AboveLevelThirtyTheFirstNextAsksForARatingOnceAndEveryAnswerGoesOn) {
    // The saved setting outlives a session, so it is put back to not asked.
    engine::PlayerPrefs::SetInt("Rating", 0);
    StartAsLevel(31);
    game().OnEventWinPopupNext();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
    // Saved when the question is shown, before an answer, so closing the game at this point does
    // not bring it back.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Rating", 0), 1);
    // Its negative answer still goes on to the next level's start popup.
    PopupManager::Instance()->CurrentPopup->OnEventNegative();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupGameStart);
    // The start popup has to go first, or the last check would pass on the one already open.
    PopupManager::Instance()->CloseAllPopup();
    Step();
    // Asked once: the next Next goes straight on.
    game().OnEventWinPopupNext();
    EXPECT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupGameStart);
}

TEST_F(ResultNext, TheRatingYesOpensTheStorePageOfTheGame) {
    engine::PlayerPrefs::SetInt("Rating", 0);
    StartAsLevel(40 - 1);
    game().OnEventWinPopupNext();
    ASSERT_EQ(PopupManager::Instance()->CurrentPopupType, PopupType::PopupCommonYesNo);
    PopupManager::Instance()->CurrentPopup->OnEventOK();
    // The opened page is checked through the log, which records the call.
    EXPECT_EQ(log->Count("OpenURL : "), 1);
    EXPECT_EQ(log->Count("/store/apps/details?id="), 1);
}

TEST_F(ResultNext, ATestPlayWinGoesStraightBackWithoutTheShowOrAResult) {
    // The previous scene type is left as the fixture set it, so this win is still that of a test
    // play.
    StartBoardLevel(BoardRecord(kOneRedSwap), {}, 10);
    game().ResultGameWin();
    EXPECT_FALSE(game().isBonusTime);
    EXPECT_FALSE(game().isGameResult);
    EXPECT_EQ(log->Count("BackToMapTool: no level editor scene"), 1);
}

}  // namespace

namespace {

// A shipped level played to its end as a real play.
class ResultEndToEnd : public testing_support::SessionFixture {};

TEST_F(ResultEndToEnd, AWonShippedLevelPlaysTheBonusShowSavesItsStarsAndOpensTheLevelClearPopup) {
    StartShippedLevel(1);
    SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
    PlayerDataManager* player = PlayerDataManager::Instance();
    // Winning the player's current level is what moves the number on, from 1 to 2 at the end.
    player->CurrentLevelNo = 1;
    AutoPlayer autoPlayer;
    ASSERT_EQ(autoPlayer.Play(60000), AutoPlayer::Outcome::Won);
    const int movesLeft = game().MoveCount();
    // The show runs when the win leaves moves over; a win on the last move has none to convert.
    EXPECT_TRUE(game().isBonusTime || movesLeft == 0);
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType == PopupType::PopupGameClearNew; }, 20000));
    // The show has used up the moves by the time the popup opens.
    EXPECT_EQ(game().MoveCount(), 0);
    EXPECT_TRUE(game().outOfGame);
    EXPECT_GE(player->GetLevelStarCount(1), 1);
    EXPECT_EQ(player->CurrentLevelNo, 2);
}

TEST_F(ResultEndToEnd, TheLevelClearLampRisesFromTheEpisodesStarsBeforeThisClearToThoseAfterIt) {
    StartShippedLevel(1);
    SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
    PlayerDataManager* player = PlayerDataManager::Instance();
    player->CurrentLevelNo = 3;
    // Gives level 2 two stars, so the lamp starts from a sum other than zero and this clear's
    // share can be told apart. If level 1 earns 3 stars, the sum goes from 2 to 5.
    player->dicPlayedLevelStarPoint[2] = 2;
    AutoPlayer autoPlayer;
    ASSERT_EQ(autoPlayer.Play(60000), AutoPlayer::Outcome::Won);
    ASSERT_TRUE(
        RunUntil([] { return PopupManager::Instance()->CurrentPopupType == PopupType::PopupGameClearNew; }, 20000));
    auto* popup = dynamic_cast<PopupGameClearNew*>(PopupManager::Instance()->CurrentPopup.get());
    ASSERT_NE(popup, nullptr);
    const PopupClearNewAnimationEvent_Star* lamp = popup->ClearStarAnimation.get();
    ASSERT_NE(lamp, nullptr);
    const int stars = player->GetLevelStarCount(1);
    ASSERT_GE(stars, 1);
    const std::string max = "/" + std::to_string(MapData::MaxEpisodeStarCount());
    // Reads the lamp's height anew at each call, so the same lambda serves before and after the
    // animation.
    auto fill = [lamp] { return lamp->ImgLamp->rectTransform()->sizeDelta().y; };
    // Before the stars land: the episode's two stars of level 2.
    EXPECT_EQ(lamp->TextStar->text(), "2" + max);
    const float before = fill();
    EXPECT_GT(before, 0);
    // Lets the star animation finish; the text and the height are final after it.
    StepFor(2.5f);
    EXPECT_EQ(lamp->TextStar->text(), std::to_string(2 + stars) + max);
    // The height is the full height times the sum over the episode's maximum, so it has to agree
    // with the text.
    EXPECT_FLOAT_EQ(fill(), PopupClearNewAnimationEvent_Star::LAMP_MAX_Y * float(2 + stars) /
                                float(MapData::MaxEpisodeStarCount()));
}

TEST_F(ResultEndToEnd, ALostShippedLevelOpensTheGameOverPopupWhoseContinueResumesPlay) {
    StartShippedLevel(1);
    SceneControlManager::Instance()->OldSceneType = SceneType::Lobby;
    // With a single move left the autoplay runs out at once instead of winning.
    game().SetMoveCount(1);
    PlayerDataManager::Instance()->Coin = 20;
    AutoPlayer autoPlayer;
    // The outcome is not checked here; the wait for a game over popup below fails if the level was
    // not lost.
    autoPlayer.Play(3000);
    ASSERT_TRUE(RunUntil(
        [] {
            const PopupType top = PopupManager::Instance()->CurrentPopupType;
            // Either kind is accepted, as it depends on how many goal objects the one move left
            // over.
            return top == PopupType::PopupGameOver || top == PopupType::PopupGameOverCollectInfo;
        },
        3000));
    StepFor(0.5f);
    PopupManager::Instance()->CurrentPopup->OnEventOK();
    // 20 coins less the 9 of a continue.
    EXPECT_EQ(PlayerDataManager::Instance()->Coin, 11);
    ASSERT_TRUE(RunUntil([&] { return game().isPlaying && !game().isGameResult; }, 600));
    // The lost level had no move left, so the count is just the five that were bought.
    EXPECT_EQ(game().MoveCount(), 5);
    ASSERT_TRUE(WaitReadyForSwap());
}

}  // namespace
