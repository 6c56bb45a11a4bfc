/*
 * Checks how obstacle blocks take hits, count toward goals and leave their slots. The tests build
 * small boards from row strings, crush cells and then read the block, its slot, the goal counters
 * and the pools. Several kinds react once per event, so EventCounter has to be called between hits
 * that should both count. Some results arrive later than the hit, so the order of crushes, time
 * steps and checks matters. The milk tests add a board where carton hits raise a level until
 * crackers may fall.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crunky.h"
#include "pieces/FruitsBox.h"
#include "pieces/MilkCarton.h"
#include "pieces/NumberChocolateBlock.h"
#include "pieces/NumberChocolateChip.h"
#include "pieces/Pocket.h"
#include "pieces/SpriteDrink.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

class StationaryObstacles : public testing_support::BoardFixture {
protected:
    // A crush with a radius of cell (x, y) by a match of that colour.
    void CrushAt(int x, int y, int colour = 0, int subId = -1) {
        // A subId of -1 stands for no second colour; the drink test passes a real one to stand for
        // a combination.
        board().SlotCrush(x, y, true, ScoreType::None, true, 0, colour, Side::Null, false, subId);
    }
    int& Goal(CollectBlockType kind) { return game().countOfEachTargetCount[static_cast<std::size_t>(kind)]; }
    // This count can run ahead of Goal: a pocket lowers it when the candy goes in, while Goal
    // waits for the flight to land.
    int& PendingGoal(CollectBlockType kind) {
        return game().countOfEachTargetCountPreValue[static_cast<std::size_t>(kind)];
    }
    // Both counts start equal, so a later difference comes only from the play under test.
    void SetGoal(CollectBlockType kind, int count) { Goal(kind) = PendingGoal(kind) = count; }
    template <typename T>
    T* BlockAt(int x, int y) {
        // The result is null both for an empty cell and for a block of another kind, so one null
        // check in the test covers both.
        return dynamic_cast<T*>(board().GetBlock(x, y));
    }
};

TEST_F(StationaryObstacles, ARadiusCrushBesideEachKindReachesOnlyTheKindsThatTakeIt) {
    struct Row {
        const char* code;
        bool reached;  // the neighbour's crush changes it
    };
    const Row rows[] = {
        {"O1", false},       // jail
        {"O2.2", true},      // crunky: a layer goes
        {"O11.1.H2", true},  // a red drink hit by a red crush
        {"O13.1:1", false},  // number block: reached, but ignores hits
        {"O10", false},      // milk carton
        {"O12", false},      // pocket: reached, but ignores hits
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // The obstacle sits at x 1 and the crush hits x 0, so only the effect on a neighbour is
        // measured. The crunky and the drink start with two layers, so they are still standing
        // when their state is read again.
        BuildBoard(BoardRecord({std::string("N2 ") + row.code + " N3"}), GoalTarget::CollectCracker);
        BlockInterface* block = board().GetBlock(1, 0);
        ASSERT_NE(block, nullptr);
        const auto state = [&] {
            const auto* crunky = dynamic_cast<Crunky*>(block);
            const auto* drink = dynamic_cast<SpriteDrink*>(block);
            // Kinds without a level give 0 here, and the milk height is included because a
            // carton's hit shows on the game and not on the block.
            return std::vector<int>{block->destroying, crunky ? crunky->level : 0, drink ? drink->Level : 0,
                                    game().curOreoMilkHeight};
        };
        const std::vector<int> before = state();
        // Colour 0 matches the drink written O11.1, as the colour in the code counts from one.
        CrushAt(0, 0, 0);
        EXPECT_EQ(state() != before, row.reached);
    }
}

TEST_F(StationaryObstacles, AJailCountsAtTheHitAndFreesItsPieceHalfASecondLater) {
    BuildBoard(BoardRecord({"N1 O1 N2"}));
    SetGoal(CollectBlockType::ChocolateJail, 2);
    auto* jail = BlockAt<ChocolateJail>(1, 0);
    ASSERT_NE(jail, nullptr);
    Slot* slot = SlotAt(1, 0);
    Chip* held = ChipAt(1, 0);
    ASSERT_NE(held, nullptr);
    // The held piece must not fall out while the jail stands, so both the fall here and the slot's
    // gravity come back only when the jail is removed.
    EXPECT_FALSE(slot->slotGravity->enabled()) << "the jail keeps its slot's fall off";
    EXPECT_EQ(jail->aniType, AnimationObject::IdleAnimationType::ChocolateJail);

    // A piece crushed inside the jail passes the hit on and stays; a second hit of the event
    // counts nothing.
    CrushAt(1, 0);
    // Hits the jail directly, without another crush of the cell, to prove that the jail itself
    // refuses the second hit: the goal goes from 2 to 1, not to 0.
    jail->BlockCrush(0, -1);
    EXPECT_TRUE(jail->destroying);
    EXPECT_EQ(Goal(CollectBlockType::ChocolateJail), 1) << "counted once, at the hit";
    EXPECT_EQ(PendingGoal(CollectBlockType::ChocolateJail), 1);
    EXPECT_EQ(ChipAt(1, 0), held);
    engine::SpawnPool* playing = GamePools::PoolGamePlaying();
    const std::string crush = jail->PrefabCrushPoolObject;
    // None waiting in the pool means that the one instance is out on the board; it is counted
    // again at the end to show its return.
    EXPECT_EQ(playing->waitingCount(crush), 0) << "the crush effect shows";

    StepSeconds(0.4f);
    EXPECT_EQ(slot->GetBlock(), jail) << "still standing before 0.5 s";
    // 0.4 + 0.2 = 0.6 s, just past the 0.5 s at which the jail goes.
    StepSeconds(0.2f);
    EXPECT_EQ(slot->GetBlock(), nullptr);
    EXPECT_TRUE(slot->gravity);
    EXPECT_TRUE(slot->slotGravity->enabled());
    // The board data keeps its own copy of the block kinds, which has to be cleared together with
    // the slot.
    EXPECT_EQ(board().boardData->blocks[1][0], IBlockType::None);
    EXPECT_EQ(ChipAt(1, 0), held) << "the piece is free where it was";
    // 0.6 + 0.8 = 1.4 s, just past the 1.35 s of the effect.
    StepSeconds(0.8f);
    EXPECT_EQ(playing->waitingCount(crush), 1) << "the effect is back after 1.35 s";
}

TEST_F(StationaryObstacles, AJailMadeInThisEventIgnoresHitsUntilTheNext) {
    BuildBoard(BoardRecord({"N1 N2 N3"}));
    // The jail is created inside the running event, so the same crush has to do nothing before
    // EventCounter and work after it.
    board().CompatibleCreateBlock(1, 0, IBlockType::ChocolateJail, 0, 0);
    auto* jail = BlockAt<ChocolateJail>(1, 0);
    ASSERT_NE(jail, nullptr);
    CrushAt(1, 0);
    EXPECT_FALSE(jail->destroying);
    game().EventCounter();
    CrushAt(1, 0);
    EXPECT_TRUE(jail->destroying);
}

TEST_F(StationaryObstacles, ALevelThreeCrunkyNeedsThreeEvents) {
    BuildBoard(BoardRecord({"N1 O2.3 N2"}));
    SetGoal(CollectBlockType::Crunky, 1);
    auto* crunky = BlockAt<Crunky>(1, 0);
    ASSERT_NE(crunky, nullptr);
    ASSERT_NE(crunky->changeAnimator.get(), nullptr);
    for (int event = 1; event <= 3; ++event) {
        SCOPED_TRACE(event);
        CrushAt(0, 0);
        // The crunky is hit from both sides in one event, and the second hit must not take another
        // layer.
        CrushAt(2, 0);
        // The levels run 2, 1, 0 over the three events, and the block leaves the board only at 0.
        // The pointer is still read after that removal, so the object has to outlive its place on
        // the board.
        EXPECT_EQ(crunky->level, 3 - event) << "one level per event";
        EXPECT_EQ(board().GetBlock(1, 0) != nullptr, event < 3);
        game().EventCounter();
    }
    EXPECT_EQ(Goal(CollectBlockType::Crunky), 0);
    EXPECT_TRUE(SlotAt(1, 0)->gravity);
}

TEST_F(StationaryObstacles, ADrinkTakesOnlyItsColourAndAnotherColourUsesUpTheEvent) {
    BuildBoard(BoardRecord({"N1 O11.3.H2 N2"}));
    SetGoal(CollectBlockType::CarbonatedDrink, 1);
    auto* drink = BlockAt<SpriteDrink>(1, 0);
    ASSERT_NE(drink, nullptr);
    // The third colour in the code, O11.3, becomes 2 because ids count from zero.
    ASSERT_EQ(drink->DrinkID, 2);
    // One step passes before the sprite is read.
    Step();
    const engine::SpriteRenderer* sprite = drink->spriteRenderer.get();
    // The sprite index is the level less one: level 2 shows sprite 1 and level 1 shows sprite 0.
    EXPECT_EQ(sprite->sprite(), drink->levelSprites[1]);
    CrushAt(0, 0, 3);
    // This crush has the right colour but comes too late, since the wrong colour before it has
    // already spent the event.
    CrushAt(2, 0, 2);
    EXPECT_EQ(drink->Level, 2) << "the green crush used up the event";
    game().EventCounter();
    // The main colour 4 does not match, but the second colour 2 does.
    CrushAt(0, 0, 4, 2);
    EXPECT_EQ(drink->Level, 1) << "a combination's second colour counts";
    EXPECT_EQ(sprite->sprite(), drink->levelSprites[0]);
    EXPECT_EQ(drink->blockType, IBlockType::SpriteDrink_3_HP1);
    // Losing a layer does not count; the goal falls only when the last layer goes.
    EXPECT_EQ(Goal(CollectBlockType::CarbonatedDrink), 1);
    // No EventCounter comes first, so a forced crush works even in an event that has already hit
    // the drink, and it needs no colour.
    drink->CrushByForce();
    EXPECT_EQ(board().GetBlock(1, 0), nullptr);
    EXPECT_EQ(Goal(CollectBlockType::CarbonatedDrink), 0);
}

TEST_F(StationaryObstacles, NumberChocolatesWakeOneAfterTheOtherUntilTheGoalIsMet) {
    BuildBoard(BoardRecord({"O13.1:1 O13.4:2 O13.6:3", "N2 N3 N1"}));
    SetGoal(CollectBlockType::NumberChocolate, 3);
    // Only the first number is woken by hand; in the loop, destroying each woken piece wakes the
    // next.
    game().ActiveNumberChocolate(1);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        const int x = n - 1;
        EXPECT_EQ(board().GetBlock(x, 1), nullptr);
        // Waking replaces the block with a piece in the same cell, so the cell must have no block
        // and a chip of this type.
        auto* piece = dynamic_cast<NumberChocolateChip*>(ChipAt(x, 1));
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->gameObject()->name(), "NumberChocolate_" + std::to_string(x) + "x1");
        EXPECT_EQ(piece->inOrder, n);
        // These are the codes 1, 4 and 6 of the top row, each less one.
        const int colours[] = {0, 3, 5};
        EXPECT_EQ(piece->id, colours[x]);
        if (n < 3) {
            EXPECT_NE(board().GetBlock(n, 1), nullptr) << "the next one still sleeps";
        }
        piece->DestroyChip(piece->id, Side::Null, true);
        // The next number does not have to wake within the call, so time passes before the loop
        // looks at it.
        StepSeconds(0.2f);
    }
    EXPECT_EQ(Goal(CollectBlockType::NumberChocolate), 0);
}

TEST_F(StationaryObstacles, ANumberChocolateWithNoPieceToSpawnLogsAnErrorAndStays) {
    BuildBoard(BoardRecord({"O13.2:1"}));
    // With the block pool destroyed no piece can be spawned. The block must then stay as it was,
    // because removing it would leave a number that can no longer be collected.
    engine::Object::DestroyImmediate(GamePools::PoolGameBlocks()->gameObject());
    game().ActiveNumberChocolate(1);
    auto* block = BlockAt<NumberChocolateBlock>(0, 0);
    ASSERT_NE(block, nullptr);
    EXPECT_FALSE(block->destroying);
    EXPECT_EQ(log->Count("no number chocolate piece for the cell 0x0", engine::LogType::Error), 1);
}

TEST_F(StationaryObstacles, NumberOrdersWithAGapWarnAtBuild) {
    BuildBoard(BoardRecord({"O13.1:1 O13.2:3 N1"}));
    EXPECT_EQ(log->Count("the number chocolates have no number 2", engine::LogType::Warning), 1);
    BuildBoard(BoardRecord({"O13.1:1 O13.2:2 N1"}));
    // The log is not cleared between the two builds, so a count of still 1 shows that the second
    // board, numbered 1 and 2, added no warning. The shorter text would match a warning about any
    // number.
    EXPECT_EQ(log->Count("the number chocolates have no number", engine::LogType::Warning), 1);
}

class MilkLevel : public StationaryObstacles {
protected:
    // A generator entry on top, the bells' row 3 with an exit under the entry, two cartons, and
    // milk on row 0: the milk needs three rows to reach the bells.
    void BuildMilk() {
        // The six rows are y 5 down to y 0, which puts the cartons at (1, 2) and (0, 1).
        MapData& level = BuildBoard(BoardRecord({"N1:G:BDS N2 N3", "N2 N3 N1", "N1:BDE N2:BDE N3:BDE", "N2 O10 N1",
                                                 "O10 N2 N3", "N1:MK N3:MK N2:MK"}),
                                    GoalTarget::CollectCracker);
        level.keepShowBringDownObjectCount = 1;
        // The counts are set after the build, on the level and the game that BuildBoard has just
        // prepared.
        game().targetBringDownCount = game().targetBringDownRemainCount = 1;
        SetGoal(CollectBlockType::OreoCracker, 1);
    }
};

TEST_F(MilkLevel, TwoCartonHitsInOneEventRaiseTheMilkByTwo) {
    BuildMilk();
    ASSERT_EQ(game().curOreoMilkHeight, 0);
    ASSERT_EQ(game().targetOreoMilkHeight, 3);
    ASSERT_EQ(board().listMilkCarton.size(), 2u);
    auto* carton = BlockAt<MilkCarton>(1, 2);
    ASSERT_NE(carton, nullptr);
    CrushAt(1, 2);
    // A carton has no limit of one hit per event, unlike the crunky, so two crushes without
    // EventCounter raise the height from 0 to 2.
    CrushAt(1, 2);
    EXPECT_EQ(game().curOreoMilkHeight, 2);
    // With milk starting on row 0, a height of 2 fills up to row 2, one short of the bells on row
    // 3.
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SlotAt(x, 2)->MilkLayer->enabled()) << x;
    EXPECT_FALSE(game().canMakeOreoCracker);
    EXPECT_NE(board().GetBlock(0, 1), nullptr);
}

TEST_F(MilkLevel, AtTheTargetTheBellsAndCartonsGoAndACrackerFalls) {
    BuildMilk();
    // This is a copy, because the board empties its own list when the target is reached and the
    // bells still have to be looked at afterwards.
    const std::vector<engine::Ref<engine::GameObject>> bells = board().listCowBell;
    ASSERT_EQ(bells.size(), 3u);
    CrushAt(1, 2);
    CrushAt(1, 2);
    EXPECT_FALSE(game().canMakeOreoCracker);
    // The third hit, on the other carton, brings the height to the target of 3.
    CrushAt(0, 1);
    EXPECT_TRUE(game().canMakeOreoCracker);
    EXPECT_TRUE(board().listCowBell.empty());
    EXPECT_TRUE(board().listMilkCarton.empty());
    EXPECT_EQ(board().GetBlock(1, 2), nullptr);
    EXPECT_EQ(board().GetBlock(0, 1), nullptr);
    // The bells are destroyed by the end of a step, and only then do the references read as null.
    Step();
    for (const auto& bell : bells) EXPECT_EQ(bell.get(), nullptr);
    // The entry makes a cracker once its cell is free; it falls to the bells' row and is collected.
    for (int y = 3; y <= 5; ++y) CrushAt(0, y);
    ASSERT_TRUE(RunUntil([&] { return log->Contains("CollectChip : Slot_0x3"); }, 400)) << log->Dump();
    // The goal may fall later than the collection is logged, so it gets a wait of its own.
    ASSERT_TRUE(RunUntil([&] { return Goal(CollectBlockType::OreoCracker) == 0; }, 100));
}

TEST_F(MilkLevel, AMilkLevelTheCrackersCouldNeverReachWarnsAndLetsThemComeAtOnce) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        const char* warning;
    };
    const Case cases[] = {
        {"no carton", {"N1:BDE N2", "N2:MK N1"}, "a milk level without a milk carton: the crackers come at once"},
        {"milk on the bells' row",
         {"N1:BDE:MK O10", "N2 N1"},
         "the milk starts at or above the cow bells: the crackers come at once"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one log, so it is cleared to keep each count to its own build.
        log->Clear();
        BuildBoard(BoardRecord(c.rows), GoalTarget::CollectCracker);
        EXPECT_EQ(log->Count(c.warning, engine::LogType::Warning), 1) << log->Dump();
        EXPECT_TRUE(game().canMakeOreoCracker);
    }
    // A sound milk level starts with the crackers held back, also after one that let them come.
    BuildBoard(BoardRecord({"N1:BDE N2", "O10 N1", "N2:MK N3:MK"}), GoalTarget::CollectCracker);
    EXPECT_FALSE(game().canMakeOreoCracker);
    // The bells are on row 2 and the milk on row 0, so two rows are needed.
    EXPECT_EQ(game().targetOreoMilkHeight, 2);
}

TEST_F(StationaryObstacles, APocketShowsTheEffectOfTheSideACandyCameInFromAndCountsIt) {
    // The direction is the way the candy travels, so it enters on the opposite side: one moving to
    // the top comes in through the bottom. Diagonal moves have no effect of their own but still
    // count as candies.
    struct Row {
        Side direction;
        std::optional<SpawnStringEffectType> effect;
    };
    const Row rows[] = {
        {Side::Top, SpawnStringEffectType::PocketGoalInBottom},
        {Side::Bottom, SpawnStringEffectType::PocketGoalInTop},
        {Side::Right, SpawnStringEffectType::PocketGoalInLeft},
        {Side::Left, SpawnStringEffectType::PocketGoalInRight},
        {Side::TopLeft, std::nullopt},
        {Side::BottomRight, std::nullopt},
    };
    BuildBoard(BoardRecord({"N1 O12 N2"}));
    auto* pocket = BlockAt<Pocket>(1, 0);
    ASSERT_NE(pocket, nullptr);
    EXPECT_FALSE(pocket->EnableBoosterHammer());
    // One candy for each of the six rows, so the goal ends at exactly 0.
    int goal = 6;
    SetGoal(CollectBlockType::PocketCandy, goal);
    engine::SpawnPool* effects = GamePools::PoolGameEffect();
    for (const Row& row : rows) {
        SCOPED_TRACE(engine::EnumName(row.direction));
        EXPECT_EQ(Pocket::GoalInEffectOf(row.direction), row.effect);
        // Taken before the candy goes in, so that only effects added by this call are compared.
        const std::size_t shown = effects->spawned().size();
        pocket->GoalIn(row.direction);
        EXPECT_EQ(PendingGoal(CollectBlockType::PocketCandy), goal - 1);
        EXPECT_EQ(effects->spawned().size(), shown + (row.effect ? 1 : 0));
        --goal;
        ASSERT_TRUE(RunUntil([&] { return Goal(CollectBlockType::PocketCandy) == goal; }, 200))
            << "the candy counts when its flight lands";
        // Gives the effects time to finish before the next row counts the spawned ones.
        StepSeconds(2);
    }
    EXPECT_EQ(board().GetBlock(1, 0), pocket) << "the pocket stays";
}

TEST_F(StationaryObstacles, ARemovedFruitBoxLeavesNoSlotHoldingIt) {
    BuildBoard(BoardRecord({"N1 N2 N3"}));
    engine::SpawnPool* blocks = GamePools::PoolGameBlocks();
    auto* go = engine::GameObject::Create("FruitsBox");
    auto* box = go->AddComponent<FruitsBox>();
    // The box is made by hand, so it is registered with the pool first; otherwise RemoveBlock
    // would have no pool to return it to.
    blocks->Add(go->transform(), "FruitsBox", false);
    Slot* slot = SlotAt(1, 0);
    box->slot = slot;
    // The link has to exist in both directions before Initialize, which switches off the gravity
    // of the box's slot. RemoveBlock must undo both: an old link would leave the slot blocked by a
    // box that is back in the pool.
    slot->SetBlock(box);
    box->Initialize();
    EXPECT_FALSE(slot->gravity);
    box->RemoveBlock();
    EXPECT_EQ(slot->GetBlock(), nullptr);
    EXPECT_TRUE(slot->gravity);
    EXPECT_FALSE(blocks->IsSpawned(go->transform())) << "back in its pool";
}

}  // namespace
