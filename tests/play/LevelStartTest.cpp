/*
 * Starts levels with chosen boards and player data and checks what the start leaves on the board,
 * in the move count and in the player's boosters, then what leaving the scene takes away. A
 * callback given to StartBoardLevel changes the player data as part of the start, because the
 * board is inspected as soon as that call returns. The jelly test opens the scene itself instead,
 * as it has to change a flag between the opening and the session's start. Looped cases end with
 * TearDown and SetUp, so one case's board and player data do not reach the next.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "content/PlaySceneStart.h"
#include "engine/core/GameObject.h"
#include "frame/SceneControlManager.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "play/Booster.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "tests/support/game/SessionFixture.h"

namespace {
using testing_support::BoardRecord;

// No swap makes a line on the plain board; the special board has no plain piece at all.
const std::vector<std::string> kPlain = {"N3 N1 N3 N4 N2", "N1 N2 N2 N4 N3", "N4 N4 N1 N1 N2", "N2 N2 N3 N1 N3",
                                         "N3 N4 N3 N2 N1"};
const std::vector<std::string> kSpecialsOnly = {"N1H N2V"};

class LevelStart : public testing_support::SessionFixture {
protected:
    // Counts the pieces by kind, leaving out chips that have no parent slot. A kind that is not on
    // the board has no entry at all, which the rainbow bomb test relies on when it calls count().
    std::map<ChipType, int> Kinds() {
        std::map<ChipType, int> kinds;
        for (const Chip* chip : board().slotGroup->GetComponentsInChildren<Chip>())
            if (chip->parentSlot) ++kinds[chip->chipType];
        return kinds;
    }
};

struct PreBoosterCase {
    const char* what;
    Booster::BoosterType booster;
    // Points at one of the two boards above; the test compares this address with kPlain to decide
    // whether the plain pieces can be counted.
    const std::vector<std::string>* rows;
    int extraMoves;
    // The booster's count after the start (it was 1).
    int countAfter;
    // Special pieces the start must add, by kind; empty when the booster adds none.
    std::map<ChipType, int> placed;
};

TEST_F(LevelStart, ArmedPreBoostersPlaceTheirPiecesAndAreSpentOnlyWhenTheyGaveSomething) {
    const PreBoosterCase cases[] = {
        {"extra moves", Booster::BoosterType::PrePlusMove, &kPlain, 3, 0, {}},
        {"extra moves without a plain piece", Booster::BoosterType::PrePlusMove, &kSpecialsOnly, 3, 0, {}},
        {"line bombs", Booster::BoosterType::PreHBomb, &kPlain, 0, 0, {{ChipType::HBomb, 1}, {ChipType::VBomb, 1}}},
        {"bombs", Booster::BoosterType::PreSimpleBomb, &kPlain, 0, 0, {{ChipType::SimpleBomb, 2}}},
        {"bombs without a plain piece", Booster::BoosterType::PreSimpleBomb, &kSpecialsOnly, 0, 1, {}},
    };
    for (const PreBoosterCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Two different indices are in play: runPreBooster is indexed by this slot, BoosterCount
        // by the booster type's own value.
        const int slot = PlayerDataManager::GetPreBoosterIndex(c.booster);
        StartBoardLevel(BoardRecord(*c.rows), {{"N1", 30}}, 20, 1000, GoalTarget::Score, [slot] {
            PlayerDataManager::Instance()->runPreBooster[static_cast<std::size_t>(slot)] = true;
        });
        std::map<ChipType, int> kinds = Kinds();
        // Only the specials were added: the plain pieces they replaced are counted with them.
        if (c.rows == &kPlain) {
            // For the line bombs, 23 plain pieces plus 1 HBomb and 1 VBomb give back the 25 cells
            // of the 5 x 5 board. A bomb placed beside a plain piece instead of replacing one
            // would break the sum.
            for (const auto& [kind, n] : c.placed) kinds[ChipType::SimpleChip] += n;
            EXPECT_EQ(kinds[ChipType::SimpleChip], 25);
        }
        for (const auto& [kind, n] : c.placed) EXPECT_EQ(kinds[kind], n) << engine::EnumName(kind);
        // Extra moves fly in to the panel; they count once they have landed.
        ASSERT_TRUE(RunUntil([] { return GameMain::CanIWait(); }, 600));
        EXPECT_EQ(game().MoveCount(), 20 + c.extraMoves);
        PlayerDataManager* player = PlayerDataManager::Instance();
        EXPECT_EQ(player->BoosterCount[static_cast<std::size_t>(c.booster)], c.countAfter);
        // The armed flag is cleared even in the case where the booster gave nothing and its count
        // stays 1.
        EXPECT_FALSE(player->runPreBooster[static_cast<std::size_t>(slot)]);
        TearDown();
        SetUp();
    }
}

// The neighbours 9 and 11 show that the rule is an equality and not a threshold.
TEST_F(LevelStart, ALosingStreakOfExactlyTenGivesARainbowBomb) {
    for (int streak : {9, 10, 11}) {
        SCOPED_TRACE(streak);
        StartBoardLevel(BoardRecord(kPlain), {{"N1", 30}}, 20, 1000, GoalTarget::Score,
                        [streak] { PlayerDataManager::Instance()->lastLevelStreakFailCount = streak; });
        // count() on a map is 1 or 0, so this checks that the bomb is present or absent, not how
        // many there are.
        EXPECT_EQ(Kinds().count(ChipType::RainbowBomb), streak == 10 ? 1u : 0u);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelStart, AJellyLevelWhoseFirstPaintStartsNothingTakesSwapsAtOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        // Whether the first jelly paint has something to do, so that the session starts before the
        // flag is set.
        bool paints;
    };
    const Case cases[] = {{"no jelly tile", kPlain, false},
                          {"a jelly tile",
                           {"N3 N1 N3 N4 N2:J", "N1 N2 N2 N4 N3", "N4 N4 N1 N1 N2", "N2 N2 N3 N1 N3", "N3 N4 N3 N2 N1"},
                           true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The board builder clears the flag when it lays the jelly layers.
        auto level = std::make_shared<MapData>();
        level->target = GoalTarget::Jelly;
        level->listBoardData = {MapBoardData(BoardRecord(c.rows))};
        content::OpenPlayScene(level, SceneType::MapTool);
        Step();
        // Both cases enter the session with the flag down, so a true value afterwards was set by
        // the start and not left over.
        Slot::isFirstJellyComplete = false;
        ASSERT_TRUE(RunUntil([&] { return LogCount("StartSession") > 0; }, 600));
        // Without a jelly tile the flag is already up when the session starts; with one it is
        // still down and comes up during the wait below.
        EXPECT_EQ(Slot::isFirstJellyComplete, !c.paints);
        ASSERT_TRUE(RunUntil([&] { return Slot::isFirstJellyComplete && !game().isFirstBoardSetting; }, 600));
        ASSERT_TRUE(WaitReadyForSwap());
        // Cell (3, 0) holds N2 and (4, 0) holds N1. Exchanging them puts N1 under the two N1 at
        // (3, 1) and (3, 2), a column of three, so the swap is accepted and costs a move.
        DragToward(3, 0, Side::Right);
        EXPECT_TRUE(RunUntil([&] { return game().MoveCount() == 29; }, 100));
        TearDown();
        SetUp();
    }
}

TEST_F(LevelStart, LeavingThePlaySceneRemovesTheBoardAndThePerGamePool) {
    StartBoardLevel(BoardRecord(kPlain), {{"N1", 30}}, 20);
    const engine::GameObject* pool = engine::GameObject::Find("PrefabGamePlayingPool");
    ASSERT_NE(pool, nullptr);
    // Taken while the scene is still up; the reference turns false once the object is destroyed,
    // so it can be tested after the removal.
    engine::Ref<engine::GameObject> group = board().slotGroup;
    SceneControlManager::Instance()->RemoveCurrentScene();
    Step();
    EXPECT_FALSE(group);
    EXPECT_EQ(engine::GameObject::Find("PrefabGamePlayingPool"), nullptr);
    EXPECT_EQ(GameMain::main.get(), nullptr);
}

}  // namespace
