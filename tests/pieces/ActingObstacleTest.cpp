// Scenarios of the obstacles that act by themselves: crows, magical crows, slimes, jam bottles and
// pastry bags, driven by the play controller's after-turn steps and by hits.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "level/MapBoardData.h"
#include "pieces/CandyFactory.h"
#include "pieces/Chip.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crow.h"
#include "pieces/GreenSlimeChild.h"
#include "pieces/GreenSlimeParent.h"
#include "pieces/MagicalCrow.h"
#include "pieces/PastryBag.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class ActingObstacles : public testing_support::BoardFixture {
protected:
    // Runs a routine of the play controller to its end; gives the frames it took (-1: not ended).
    int Run(engine::Routine routine, int maxFrames = 1500) {
        // The routine is moved into the controller, which runs it from here on. The handle is the
        // way to ask whether it still runs.
        const engine::RoutineHandle handle = game().StartRoutine(std::move(routine));
        int frames = 0;
        while (game().IsRoutineRunning(handle)) {
            // The limit keeps a routine that hangs from blocking the whole run. Callers that
            // assert a result above 0 reject both the -1 of a timeout and a routine that ended
            // without taking a frame.
            if (++frames > maxFrames) return -1;
            Step();
        }
        return frames;
    }
    template <typename T>
    T* BlockAt(int x, int y) {
        Slot* slot = SlotAt(x, y);
        // Gives null for a missing slot, for a slot without a block and for a block of another
        // type. A null result therefore does not prove that the cell is empty, and the tests that
        // need that ask the slot itself.
        return slot ? dynamic_cast<T*>(slot->GetBlock()) : nullptr;
    }
    // A new board event, as a resolved match makes.
    void NextEvent() { game().EventCounter(); }
    // Goes over the full nine by nine area whatever the size of the board, since BlockAt gives
    // null for cells that have no slot.
    int CountJails() {
        int jails = 0;
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) jails += BlockAt<ChocolateJail>(x, y) != nullptr;
        return jails;
    }
};

// ---- crows -------------------------------------------------------------------------------

TEST_F(ActingObstacles, ACrowBoxedInStays) {
    // Two crows side by side, nothing else on the board.
    BuildBoard(BoardRecord({"O4 O4"}));
    ASSERT_TRUE(Settle());
    Crow* left = BlockAt<Crow>(0, 0);
    ASSERT_NE(left, nullptr);
    // The step takes frames even when no crow can move, and it must still hand play back at its
    // end. The flags and the animation count below show that nothing stays locked.
    ASSERT_GT(Run(game().DoMoveCrow()), 0);
    EXPECT_EQ(BlockAt<Crow>(0, 0), left);
    EXPECT_NE(BlockAt<Crow>(1, 0), nullptr);
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(game().isLockDrop);
    EXPECT_EQ(game().animate, 0);
}

TEST_F(ActingObstacles, ACrowHopsAndAVerticalHopKeepsItsFacing) {
    // The only neighbour with a piece is above the crow.
    BuildBoard(BoardRecord({"N1", "O4"}));
    ASSERT_TRUE(Settle());
    // Rows are listed from the top down, so the last row is y 0: the crow is at (0, 0) and the
    // piece at (0, 1).
    Crow* crow = BlockAt<Crow>(0, 0);
    ASSERT_NE(crow, nullptr);
    const Side facing = crow->dir;
    const int frames = Run(game().DoMoveCrow());
    // The step waits the move time and 0.1 s, then for the idle board.
    EXPECT_GE(frames, static_cast<int>((GameMain::CrowMovingTime + 0.1f) * FPS));
    // The crow and the piece trade places, and several links have to change together: the block of
    // the slot, the slot of the crow, the gravity of the new cell and the block kinds in the board
    // data. If one were left behind, later steps would see the crow in two places or in none.
    EXPECT_EQ(BlockAt<Crow>(0, 1), crow);
    EXPECT_EQ(crow->slot.get(), SlotAt(0, 1));
    EXPECT_EQ(crow->dir, facing);
    ASSERT_NE(ChipAt(0, 0), nullptr);
    // Piece ids count from 0 while the codes count from 1, so N1 has id 0.
    EXPECT_EQ(ChipAt(0, 0)->id, 0);
    // The lock that keeps a second crow off the piece has to be released after the hop, or the
    // piece would be out of reach for crows in later turns.
    EXPECT_FALSE(ChipAt(0, 0)->isLockOnCrowMove);
    EXPECT_FALSE(SlotAt(0, 1)->gravity);
    EXPECT_EQ(board().boardData->blocks[0][1], IBlockType::Crow);
    EXPECT_EQ(board().boardData->blocks[0][0], IBlockType::None);
}

TEST_F(ActingObstacles, TwoCrowsNeverTakeTheSamePiece) {
    BuildBoard(BoardRecord({"O4 N2 O4"}));
    ASSERT_TRUE(Settle());
    ASSERT_GT(Run(game().DoMoveCrow()), 0);
    // One crow took the piece; the other found nothing left and stayed.
    int crows = 0;
    for (int x = 0; x < 3; ++x) crows += BlockAt<Crow>(x, 0) != nullptr;
    // The middle must hold one of the two crows, and the other must be at one of the ends. Which
    // crow wins is left open, so the checks hold for either.
    EXPECT_EQ(crows, 2);
    EXPECT_NE(BlockAt<Crow>(1, 0), nullptr);
    const Chip* left = ChipAt(0, 0);
    const Chip* right = ChipAt(2, 0);
    // Comparing two truth values with != is an exclusive or: the piece went to the left end or to
    // the right end, not to both and not to neither.
    EXPECT_TRUE((left != nullptr) != (right != nullptr));
}

TEST_F(ActingObstacles, ACrowHitTwiceInOneEventIsRemovedOnce) {
    BuildBoard(BoardRecord({"N1 O4 N2"}));
    ASSERT_TRUE(Settle());
    // Two counters follow the goal. The PreValue one drops at the hit itself, while the other
    // drops later, so they start equal and the second is waited for at the end.
    game().countOfEachTargetCount[9] = 2;
    game().countOfEachTargetCountPreValue[9] = 2;
    Crow* crow = BlockAt<Crow>(1, 0);
    ASSERT_NE(crow, nullptr);
    ASSERT_EQ(board().listCrowBlock.size(), 1u);
    // A new event has to begin before the hits. Both hits then fall into the same event, and the
    // second one changes nothing: the early counter goes from 2 to 1 and not to 0.
    NextEvent();
    crow->BlockCrush(0, -1);
    crow->BlockCrush(0, -1);
    EXPECT_TRUE(crow->destroying);
    // The crow leaves the list at the hit, although its block is still in the slot until the
    // removal has played, so code that goes over the list does not meet a crow on its way out.
    EXPECT_TRUE(board().listCrowBlock.empty());
    EXPECT_EQ(game().countOfEachTargetCountPreValue[9], 1);
    StepSeconds(0.7f);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return game().countOfEachTargetCount[9] == 1; }, 300));
}

TEST_F(ActingObstacles, ACrowRemovedOnceItsGoalIsMetFadesAShortWayUpLeft) {
    BuildBoard(BoardRecord({"N1 O4 N2"}));
    ASSERT_TRUE(Settle());
    const engine::Vector3 cell = SlotAt(1, 0)->transform()->position();
    NextEvent();
    BlockAt<Crow>(1, 0)->BlockCrush(0, -1);
    // The wait ends while the removal effect still exists, because the effect is looked up by name
    // and its position is read on the way. The cell is checked for being empty after another 0.4
    // s.
    StepSeconds(0.583f + 0.3f);
    engine::GameObject* removal = engine::GameObject::Find("Eff_Crow_remove");
    ASSERT_NE(removal, nullptr);
    const engine::Vector3 at = removal->transform()->position();
    EXPECT_LT(at.x, cell.x - 10);
    EXPECT_GT(at.y, cell.y + 10);
    StepSeconds(0.4f);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
}

TEST_F(ActingObstacles, AMagicalCrowByALineBombRemovesItWithoutSettingItOff) {
    BuildBoard(BoardRecord({"O7 N1H N2 N3"}));
    ASSERT_TRUE(Settle());
    Chip* bomb = ChipAt(1, 0);
    ASSERT_NE(bomb, nullptr);
    ASSERT_EQ(bomb->chipType, ChipType::HBomb);
    const int frames = Run(game().DoMoveCrow());
    // The attack adds 0.4 s to the step's wait.
    EXPECT_GE(frames, static_cast<int>((GameMain::CrowMovingTime + 0.5f) * FPS));
    // An attack takes the place of the hop. A plain crow would have traded places with the piece
    // at (1, 0), while here the crow stays and the bomb's cell is left without a piece.
    EXPECT_NE(BlockAt<MagicalCrow>(0, 0), nullptr) << "the crow stays in its cell";
    EXPECT_EQ(ChipAt(1, 0), nullptr);
    // The pieces along the bomb's line are still there.
    ASSERT_NE(ChipAt(2, 0), nullptr);
    // N2 has id 1 and N3 has id 2. Had the horizontal bomb gone off, its line would have run
    // through both of these cells.
    EXPECT_EQ(ChipAt(2, 0)->id, 1);
    ASSERT_NE(ChipAt(3, 0), nullptr);
    EXPECT_EQ(ChipAt(3, 0)->id, 2);
}

TEST_F(ActingObstacles, TwoMagicalCrowsNeverAttackTheSamePiece) {
    BuildBoard(BoardRecord({"O7 N1H O7"}));
    ASSERT_TRUE(Settle());
    MagicalCrow* left = BlockAt<MagicalCrow>(0, 0);
    MagicalCrow* right = BlockAt<MagicalCrow>(2, 0);
    ASSERT_GT(Run(game().DoMoveCrow()), 0);
    // The count covers both crows together, so 1 means that a single attack was made on the bomb
    // between them.
    EXPECT_EQ(game().magicalCrowHitCount, 1);
    EXPECT_EQ(ChipAt(1, 0), nullptr);
    // The other found the bomb taken and nothing else to hop to.
    EXPECT_EQ(BlockAt<MagicalCrow>(0, 0), left);
    EXPECT_EQ(BlockAt<MagicalCrow>(2, 0), right);
}

TEST_F(ActingObstacles, AMagicalCrowByABringDownObjectOnlyMoves) {
    BuildBoard(BoardRecord({"O7 N0D"}));
    ASSERT_TRUE(Settle());
    MagicalCrow* crow = BlockAt<MagicalCrow>(0, 0);
    ASSERT_NE(crow, nullptr);
    ASSERT_GT(Run(game().DoMoveCrow()), 0);
    // The bring-down object is no target, so no attack is counted and the crow trades places with
    // it as a plain crow does. Removing it would take a goal object off the board.
    EXPECT_EQ(game().magicalCrowHitCount, 0);
    EXPECT_EQ(BlockAt<MagicalCrow>(1, 0), crow);
    ASSERT_NE(ChipAt(0, 0), nullptr);
    EXPECT_EQ(ChipAt(0, 0)->chipType, ChipType::BringDown);
}

TEST_F(ActingObstacles, CrowsKeepStillInTheLevelStartStep) {
    BuildBoard(BoardRecord({"O4 N1"}));
    ASSERT_TRUE(Settle());
    Crow* crow = BlockAt<Crow>(0, 0);
    // Zero frames are accepted here, since with true the step may have nothing to wait for. With
    // false the same step moves the crow, so the flag alone makes the difference.
    ASSERT_GE(Run(game().WaitDynamicBoardCommon(true)), 0);
    EXPECT_EQ(BlockAt<Crow>(0, 0), crow);
    ASSERT_GT(Run(game().WaitDynamicBoardCommon(false)), 0);
    EXPECT_EQ(BlockAt<Crow>(1, 0), crow);
}

// ---- slimes ------------------------------------------------------------------------------

TEST_F(ActingObstacles, ASlimeWithNoRoomGivesPlayBackAtOnce) {
    BuildBoard(BoardRecord({"O9"}));
    ASSERT_TRUE(Settle());
    GreenSlimeParent* slime = BlockAt<GreenSlimeParent>(0, 0);
    ASSERT_NE(slime, nullptr);
    // Called directly and checked without a frame in between: with no neighbour to grow into, play
    // must be free again by the time the call returns, and no breeding may be left in the count.
    slime->Breeding();
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(game().isLockDrop);
    EXPECT_EQ(game().RunningBreedings(), 0);
}

TEST_F(ActingObstacles, ASlimeBreedsAChildAndLosingItSkipsOneBreeding) {
    BuildBoard(BoardRecord({"O9 N1 N2"}));
    ASSERT_TRUE(Settle());
    GreenSlimeParent* slime = BlockAt<GreenSlimeParent>(0, 0);
    ASSERT_GT(Run(game().DoBreedingSlime()), 0);
    // The step ends while the breeding itself still runs, so the child can be looked for only
    // after the count of running breedings is back at 0.
    ASSERT_TRUE(RunUntil([&] { return game().RunningBreedings() == 0; }, 200));
    GreenSlimeChild* child = BlockAt<GreenSlimeChild>(1, 0);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->gameObject()->name(), "GreenSlimeChild_1x0");
    EXPECT_EQ(child->parentSlime.get(), slime);
    EXPECT_NE(ChipAt(1, 0), nullptr) << "the goo covers the piece";
    EXPECT_TRUE(game().isPlaying);

    // A child made in this event takes no hit; the next event's hit clears it.
    child->BlockCrush(0, -1);
    EXPECT_FALSE(child->destroying);
    NextEvent();
    child->BlockCrush(0, -1);
    StepSeconds(GreenSlimeChild::kRemoveTime + 0.1f);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
    // Losing the child takes the parent's permission to breed. The next Breeding call uses up that
    // skip and leaves the cell without a block, and the call after it makes a child at (1, 0)
    // again.
    EXPECT_FALSE(slime->CanBreeding);

    slime->Breeding();
    StepSeconds(2);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr) << "the breeding after a lost child is skipped";
    slime->Breeding();
    ASSERT_TRUE(RunUntil([&] { return game().RunningBreedings() == 0; }, 200));
    EXPECT_NE(BlockAt<GreenSlimeChild>(1, 0), nullptr);
}

TEST_F(ActingObstacles, ASlimeHitInOneTurnBreedsInTheNext) {
    BuildBoard(BoardRecord({"O9 N1"}));
    ASSERT_TRUE(Settle());
    GreenSlimeParent* slime = BlockAt<GreenSlimeParent>(0, 0);
    slime->BlockCrush(0, -1);
    StepSeconds(0.3f);
    EXPECT_TRUE(slime->IsStunned());
    // The first call after the hit makes no child. The second one ends the stun at once and starts
    // to breed, so one hit costs the slime one breeding.
    slime->Breeding();
    StepSeconds(2);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
    slime->Breeding();
    EXPECT_FALSE(slime->IsStunned());
    ASSERT_TRUE(RunUntil([&] { return game().RunningBreedings() == 0; }, 200));
    EXPECT_NE(BlockAt<GreenSlimeChild>(1, 0), nullptr);
}

TEST_F(ActingObstacles, NoSwapIsTakenWhileEitherOfTwoBreedingsRuns) {
    BuildBoard(BoardRecord({"O9 N1 N2 O9"}));
    ASSERT_TRUE(Settle());
    ASSERT_GT(Run(game().DoBreedingSlime()), 0);
    EXPECT_EQ(game().RunningBreedings(), 2);
    ASSERT_TRUE(RunUntil([&] { return game().RunningBreedings() < 2; }, 200));
    EXPECT_EQ(game().RunningBreedings(), 1);
    // One breeding has ended and one still runs, so play stays locked. The last one to finish has
    // to release it; if the first did, a swap could be made while the other slime is still growing
    // its child.
    EXPECT_FALSE(game().isPlaying);
    EXPECT_TRUE(game().isLockDrop);
    ASSERT_TRUE(RunUntil([&] { return game().RunningBreedings() == 0; }, 200));
    EXPECT_TRUE(game().isPlaying);
    EXPECT_FALSE(game().isLockDrop);
}

// ---- jam bottles -------------------------------------------------------------------------

TEST_F(ActingObstacles, AJamBottleFilledInThreeEventsRecoloursWhenTheCascadeHasSettled) {
    BuildBoard(BoardRecord({"N2 N3 N2 N3", "N3 N2 N3 N2", "O3.1 N2 N3 N2"}));
    ASSERT_TRUE(Settle());
    CandyFactory* bottle = BlockAt<CandyFactory>(0, 0);
    ASSERT_NE(bottle, nullptr);
    // The colour in O3.1 counts from 1 and the id from 0, so this bottle throws pieces of id 0.
    // The board starts without any N1, which means that each 0 counted in the colours later came
    // from the bottle.
    EXPECT_EQ(bottle->SpewCandyID, 0);
    for (int hit = 0; hit < 3; ++hit) {
        // Each hit needs an event of its own to count, so the three hits here fill the bottle.
        NextEvent();
        bottle->BlockCrush(0, -1);
    }
    EXPECT_FALSE(bottle->completeBombCandyFactory);
    // Full, it waits for the match-end routine; further hits change nothing.
    NextEvent();
    bottle->BlockCrush(0, -1);
    StepSeconds(2);
    // Two seconds of play without the match-end routine leave the board without a single piece of
    // the bottle's colour, so a full bottle does not act on its own.
    EXPECT_EQ(Colours(0, 0, 3, 2).find('0'), std::string::npos);
    ASSERT_GT(Run(game().DoMatchEndProcess()), 0);
    EXPECT_TRUE(bottle->completeBombCandyFactory);
    // The request to spew is cleared once it has been served, or the next match end would find it
    // still set.
    EXPECT_FALSE(game().canBombCandyFactory);
    EXPECT_EQ(bottle->needCreateCandyCount, 3);
    const std::string colours = Colours(0, 0, 3, 2);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), '0'), 3) << colours;
}

TEST_F(ActingObstacles, AFullJamBottleSpewsOnceTheTurnHasSettled) {
    BuildBoard(BoardRecord({"N2 N3 N2 N3", "N3 N2 N3 N2", "O3.1 N2 N3 N2"}));
    ASSERT_TRUE(Settle());
    CandyFactory* bottle = BlockAt<CandyFactory>(0, 0);
    for (int hit = 0; hit < 3; ++hit) {
        NextEvent();
        bottle->BlockCrush(0, -1);
    }
    // The turn's end runs the match-end routine before its after-turn steps.
    ASSERT_GT(Run(game().WaitPlayResult()), 0);
    EXPECT_TRUE(game().isTurnResultEnd);
    EXPECT_TRUE(bottle->completeBombCandyFactory);
    EXPECT_FALSE(game().canBombCandyFactory);
    const std::string colours = Colours(0, 0, 3, 2);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), '0'), 3) << colours;
}

TEST_F(ActingObstacles, TheHammerOnAJamBottleThrowsSixDropsOneByOne) {
    BuildBoard(BoardRecord({"N2 N3 N2 N3", "N3 N2 N3 N2", "O3.1 N2 N3 N2"}));
    ASSERT_TRUE(Settle());
    CandyFactory* bottle = BlockAt<CandyFactory>(0, 0);
    NextEvent();
    bottle->BlockCrush(0, -1);
    // A single hit has gone in, two short of full, and the booster makes the bottle throw anyway.
    // Six pieces change instead of three, while the needed count reads 3 afterwards, so a later
    // filling gives the usual number.
    bottle->SpewCandyByBooster(Booster::BoosterType::Hammer);
    ASSERT_GT(Run(game().DoMatchEndProcess()), 0);
    const std::string colours = Colours(0, 0, 3, 2);
    EXPECT_EQ(std::count(colours.begin(), colours.end(), '0'), 6) << colours;
    EXPECT_EQ(bottle->needCreateCandyCount, 3);
}

// ---- pastry bags -------------------------------------------------------------------------

TEST_F(ActingObstacles, ABagShootsEveryThirdCountedTurnAndAStunnedTurnDoesNotCount) {
    BuildBoard(BoardRecord({"N1 N2 N3 N1", "N2 N3 N1 N2", "O6.2.1 N1 N2 N3"}));
    ASSERT_TRUE(Settle());
    PastryBag* bag = BlockAt<PastryBag>(0, 0);
    ASSERT_NE(bag, nullptr);
    // The 2 in O6.2.1 is the number of counted turns between shots. Two turns pass and the third
    // one shoots, so jails appear in turns 3 and 6.
    EXPECT_EQ(bag->makeTurnCount, 2);
    std::vector<int> jails;
    for (int turn = 1; turn <= 6; ++turn) {
        ASSERT_GT(Run(game().DoShotPastryBag()), 0);
        jails.push_back(CountJails());
    }
    EXPECT_EQ(jails, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    // A hit stuns it: the next turn is skipped and not counted.
    bag->BlockCrush(0, -1);
    EXPECT_TRUE(bag->isStunned);
    for (int turn = 7; turn <= 10; ++turn) {
        ASSERT_GT(Run(game().DoShotPastryBag()), 0);
        jails.push_back(CountJails());
    }
    EXPECT_EQ(jails[6], 2);
    EXPECT_EQ(jails[8], 2);
    EXPECT_EQ(jails[9], 3);
}

TEST_F(ActingObstacles, ABagHammeredMidShotIsCrushedWhenTheShotEnds) {
    BuildBoard(BoardRecord({"N1 N2 N3", "O6.0.1 N2 N1"}));
    ASSERT_TRUE(Settle());
    PastryBag* bag = BlockAt<PastryBag>(0, 0);
    // Started by hand and not through Run, because the hammer has to come in while the shot is
    // under way. With a turn count of 0 the bag shoots in this first step.
    const engine::RoutineHandle shot = game().StartRoutine(game().DoShotPastryBag());
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bag->shotCoroutine); }, 100));
    EXPECT_FALSE(game().isPlaying);
    bag->CrushByBooster(Booster::BoosterType::Hammer);
    // The crushed state is set at once, but the effect waits for the running shot. The shot still
    // places its jail and gives play back, and the effect object appears after that.
    EXPECT_TRUE(bag->isCrushed);
    EXPECT_FALSE(bag->objCrushedEffect);
    ASSERT_TRUE(RunUntil([&] { return !game().IsRoutineRunning(shot); }, 300));
    EXPECT_TRUE(game().isPlaying);
    EXPECT_EQ(CountJails(), 1);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(bag->objCrushedEffect); }, 100));
    // Crushed for good: no more shots.
    ASSERT_GT(Run(game().DoShotPastryBag()), 0);
    ASSERT_GT(Run(game().DoShotPastryBag()), 0);
    EXPECT_EQ(CountJails(), 1);
}

TEST_F(ActingObstacles, NoBagShootsInATurnWhoseJailGoalFlew) {
    BuildBoard(BoardRecord({"N1 N2 N3", "O6.0.1 N2 N1"}));
    ASSERT_TRUE(Settle());
    // The step resets this flag itself, so the block holds for one turn. The bag has a turn count
    // of 0 and would have shot in this step; the next one makes the jail.
    game().canMakeChocolateJail = false;
    ASSERT_GT(Run(game().DoShotPastryBag()), 0);
    EXPECT_EQ(CountJails(), 0);
    EXPECT_TRUE(game().canMakeChocolateJail);
    ASSERT_GT(Run(game().DoShotPastryBag()), 0);
    EXPECT_EQ(CountJails(), 1);
}

TEST_F(ActingObstacles, ABagTurnCountBelowZeroCountsAsZero) {
    BuildBoard(BoardRecord({"N1 N2", "O6.-3.1 N3"}));
    // The value is read while the board is being built, so no settling is needed before the check.
    // The -3 becomes 0, which gives a bag that shoots each turn, and the warning names the value
    // and the cell.
    PastryBag* bag = BlockAt<PastryBag>(0, 0);
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->makeTurnCount, 0);
    EXPECT_TRUE(log->Contains("pastry bag turn count -3 below 0 at 0x0: counted as 0"));
}

}  // namespace
