// Road levels, buried figures and the change to the next board: the milk runs from the entry
// gate through cells without rock candy or rail, frees the friends it reaches, joins the road at
// the exit, and the next board follows one board beyond it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "pieces/RescueFriend.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Both constants index countOfEachTargetCount and countOfEachTargetCountPreValue. The second array
// falls as soon as a goal object is taken, the first when that object has arrived.
constexpr std::size_t kFriends = static_cast<std::size_t>(CollectBlockType::RescueFriend);
constexpr std::size_t kFigures = static_cast<std::size_t>(CollectBlockType::RescueGingerMan);

// A plain 9 x 9 board. Most road tests pass it as the second board, the one that would follow once
// the first is joined.
std::vector<std::string> Full() {
    return std::vector<std::string>(9, "R R R R R R R R R");
}

// The road text is entry:exit, each as x then y with y counted from the bottom row: "40:84" enters
// at (4, 0) and leaves at (8, 4). A gate written -1-1 is not placed. The record is taken by value,
// so the caller's copy keeps its own road.
PacketGameMapData WithRoad(PacketGameMapData record, const std::string& road) {
    record.road = road;
    return record;
}

class Road : public testing_support::BoardFixture {
protected:
    // A road level of these boards, built, with play running and the road routine started.
    void StartRoad(const std::vector<PacketGameMapData>& boards) {
        // The boards are cleared first so that the level holds just the given records. Build has
        // to come before the routine, which works on the built board. A test may call this again
        // to go on with a new level.
        auto level = std::make_shared<MapData>();
        level->target = GoalTarget::Gumtrail;
        level->listBoardData.clear();
        for (const PacketGameMapData& record : boards) level->listBoardData.emplace_back(record);
        Build(level);
        game().isPlaying = true;
        game().StartRoutine(game().GumtrailRoutine());
    }
    // False for a missing cell as well as for a dry one, so a negative check means something only
    // where the board text has a cell.
    bool Filled(int x, int y) { return SlotAt(x, y) && SlotAt(x, y)->IsFilledSweet; }
};

TEST_F(Road, MilkTakesNoDiagonalWithoutAStartedStraightCellBesideIt) {
    // The cells are (0, 0) and (1, 1), which touch only at a corner. With (1, 0) and (0, 1) both
    // missing, the milk fills the entry and stops there.
    StartRoad({WithRoad(BoardRecord({"0 R", "R 0"}), "00:11"), BoardRecord(Full())});
    StepSeconds(2);
    EXPECT_TRUE(Filled(0, 0));
    EXPECT_FALSE(Filled(1, 1));
    EXPECT_FALSE(game().isConnectedOnlyGumtrail);

    // Now (1, 0) exists, so the milk has a straight cell beside the diagonal and reaches the exit
    // at (1, 1).
    StartRoad({WithRoad(BoardRecord({"0 R", "R R"}), "00:11"), BoardRecord(Full())});
    ASSERT_TRUE(RunUntil([&] { return Filled(1, 1); }, 200));
    EXPECT_TRUE(game().isConnectedGumtrail);
}

TEST_F(Road, ABoardWithoutAnEntryGateNeverJoins) {
    // The exit at (2, 0) is valid, but without an entry nothing starts the flow: even (0, 0) stays
    // dry after two seconds.
    StartRoad({WithRoad(BoardRecord({"R R R"}), "-1-1:20"), BoardRecord(Full())});
    StepSeconds(2);
    EXPECT_FALSE(game().isConnectedGumtrail);
    EXPECT_FALSE(Filled(0, 0));
    EXPECT_TRUE(log->Contains("(-1,-1) road gate has no slot, left unplaced"));
}

TEST_F(Road, RockCandyAndRailsStopTheMilk) {
    // The rock candy on (1, 0) lies on the only way from (0, 0) to (2, 0), so the cell behind it
    // has to stay dry too.
    StartRoad({WithRoad(BoardRecord({"R R:B1 R"}), "00:20"), BoardRecord(Full())});
    StepSeconds(2);
    EXPECT_TRUE(Filled(0, 0));
    EXPECT_FALSE(Filled(1, 0));
    EXPECT_FALSE(Filled(2, 0));

    // The same row with a rail on (1, 0) in place of the candy. The second rail cell, at (1, 1),
    // offers no way round.
    StartRoad({WithRoad(BoardRecord({"0 R:RAIL10 0", "R R:RAIL11 R"}), "00:20"), BoardRecord(Full())});
    StepSeconds(2);
    EXPECT_TRUE(Filled(0, 0));
    EXPECT_FALSE(Filled(1, 0));
    EXPECT_FALSE(Filled(2, 0));
}

TEST_F(Road, AnExitReachedWithAFriendLeftJoinsOnceTheFriendIsFreed) {
    // The friend above the middle is cut off by rock candy.
    StartRoad({WithRoad(BoardRecord({"0 O5 0", "0 R:B1 0", "R R R"}), "00:20"), BoardRecord(Full())});
    ASSERT_EQ(board().remainRescueFriendInBoard, 1);
    ASSERT_TRUE(RunUntil([&] { return game().isConnectedOnlyGumtrail; }, 200));
    // The extra second shows that reaching the exit sets only isConnectedOnlyGumtrail; the join
    // itself waits for the friend.
    StepSeconds(1);
    EXPECT_FALSE(game().isConnectedGumtrail);
    EXPECT_EQ(board().remainRescueFriendInBoard, 1);

    // Opens the way up: the milk enters (1, 1), then (1, 2), the friend is freed, and the join
    // that was held back follows.
    SlotAt(1, 1)->RockCandyCrush();
    ASSERT_TRUE(RunUntil([&] { return game().isConnectedGumtrail; }, 300));
    EXPECT_EQ(board().remainRescueFriendInBoard, 0);
    EXPECT_TRUE(Filled(1, 2));
}

TEST_F(Road, AFriendIsCountedOnceWhetherOrNotTheLevelCountsFriends) {
    for (const int goal : {1, 0}) {
        SCOPED_TRACE("friend goal " + std::to_string(goal));
        // One board: no exit, but the milk still floods the road and reaches the friend.
        StartRoad({WithRoad(BoardRecord({"R O5 R"}), "00:20")});
        // StartRoad sets no friend goal, so both counts are written by hand after it. With goal 1
        // they must fall to 0 once; with goal 0 they must stay there and not go negative, although
        // the board's own friend count still falls.
        game().countOfEachTargetCount[kFriends] = goal;
        game().countOfEachTargetCountPreValue[kFriends] = goal;
        const engine::Ref<RescueFriend> waiting = dynamic_cast<RescueFriend*>(SlotAt(1, 0)->GetBlock());
        ASSERT_TRUE(waiting);
        ASSERT_TRUE(RunUntil([&] { return board().remainRescueFriendInBoard == 0; }, 300));
        // A second rescue of the same friend, while its object still stands, counts nothing.
        if (waiting) waiting->Rescue();
        StepSeconds(2);
        EXPECT_EQ(board().remainRescueFriendInBoard, 0);
        EXPECT_EQ(game().countOfEachTargetCount[kFriends], 0);
        EXPECT_EQ(game().countOfEachTargetCountPreValue[kFriends], 0);
        // The cell is free again.
        EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
        EXPECT_TRUE(SlotAt(1, 0)->gravity);
    }
}

TEST_F(Road, AFriendWithoutItsEffectsIsCountedAtOnce) {
    // Neither gate is placed, so no milk can free the friend before the test calls Rescue itself.
    StartRoad({WithRoad(BoardRecord({"R O5 R"}), "-1-1:-1-1")});
    game().countOfEachTargetCount[kFriends] = game().countOfEachTargetCountPreValue[kFriends] = 1;
    // Without the effect pool neither the crush effect nor the flying friend can be made.
    engine::Object::DestroyImmediate(engine::PoolManager::Get(GamePools::GameEffectName)->gameObject());
    auto* waiting = dynamic_cast<RescueFriend*>(SlotAt(1, 0)->GetBlock());
    ASSERT_NE(waiting, nullptr);
    waiting->Rescue();
    // Checked before any step: with no flight to wait for, both the board's count and the goal are
    // settled inside Rescue. The cell is checked after one step.
    EXPECT_EQ(board().remainRescueFriendInBoard, 0);
    EXPECT_EQ(game().countOfEachTargetCount[kFriends], 0);
    Step();
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), nullptr);
}

TEST_F(Road, AFriendIsNotHitByCrushes) {
    StartRoad({WithRoad(BoardRecord({"R O5 R"}), "-1-1:-1-1")});
    BlockInterface* waiting = SlotAt(1, 0)->GetBlock();
    // Hits the friend's cell in two ways, once as a block and once as a slot. The same pointer
    // must still be there 30 steps later, so a friend that was crushed and replaced would not
    // pass.
    board().BlockCrush(1, 0, false, 0, 0);
    board().SlotCrush(1, 0, false, ScoreType::ChipCrushByItemBlock, true, 0, 0, Side::Null, false, 0);
    Step(30);
    EXPECT_EQ(SlotAt(1, 0)->GetBlock(), waiting);
    EXPECT_FALSE(waiting->destroying);
}

TEST_F(Road, AWideFigureIsFreedOnceWhenBothItsCoversAreGone) {
    auto level = std::make_shared<MapData>();
    level->target = GoalTarget::RescueGingerMan;
    level->collectBlocks[0] = MapDataCollectBlock("RB", 2);
    std::vector<std::string> rows = Full();
    // Row 3 from the top is y = 5. RB21 starts a figure two cells wide at (3, 5) that also covers
    // (4, 5), and each of the two cells has its own rock candy.
    rows[3] = "R R R R:RB21:B1 R:B1 R R R R";
    level->listBoardData = {MapBoardData(BoardRecord(rows))};
    Build(level);
    // The goal is 2 for a single figure, so a second count of the same figure would show as 0
    // instead of 1.
    game().countOfEachTargetCount[kFigures] = game().countOfEachTargetCountPreValue[kFigures] = 2;
    ASSERT_EQ(board().ObjRescueGingerMan.count("3x5"), 1u);
    engine::GameObject* figure = board().ObjRescueGingerMan["3x5"].get();
    EXPECT_FLOAT_EQ(figure->transform()->localRotationZ(), 90);
    EXPECT_FLOAT_EQ(figure->transform()->position().x, SlotAt(3, 5)->transform()->position().x + 34);
    // The second cell carries the figure's size and its own offset, 1, from the first cell, so a
    // crush at (4, 5) can be traced back to the figure kept under "3x5".
    EXPECT_EQ(board().boardData->rescueGinerManSize[4][5], RescueGingerManSize::Size2x1);
    EXPECT_EQ(board().boardData->rescueGingerManSubPosX[4][5], 1);

    SlotAt(3, 5)->RockCandyCrush();
    EXPECT_EQ(board().ObjRescueGingerMan.count("3x5"), 1u);
    EXPECT_EQ(game().countOfEachTargetCountPreValue[kFigures], 2);
    SlotAt(4, 5)->RockCandyCrush();
    EXPECT_EQ(board().ObjRescueGingerMan.count("3x5"), 0u);
    EXPECT_EQ(game().countOfEachTargetCountPreValue[kFigures], 1);
    // Asking again from either cell must change nothing, because the figure has already left the
    // map.
    game().CheckRescueGingerMan(3, 5);
    game().CheckRescueGingerMan(4, 5);
    EXPECT_EQ(game().countOfEachTargetCountPreValue[kFigures], 1);
    ASSERT_TRUE(RunUntil([&] { return game().countOfEachTargetCount[kFigures] == 1; }, 300));
}

TEST_F(Road, FigureCellsOffTheBoardAreSkipped) {
    auto level = std::make_shared<MapData>();
    level->target = GoalTarget::RescueGingerMan;
    level->collectBlocks[0] = MapDataCollectBlock("RB", 1);
    std::vector<std::string> rows = Full();
    // The figure starts at (8, 0), the last column, so its second cell would be (9, 0). That cell
    // is skipped with a log line, while the figure is still made under its first cell.
    rows[8] = "R R R R R R R R R:RB21";
    level->listBoardData = {MapBoardData(BoardRecord(rows))};
    Build(level);
    EXPECT_TRUE(log->Contains("(9,0) rescue figure cell is off the board, skipped"));
    EXPECT_EQ(board().ObjRescueGingerMan.count("8x0"), 1u);
}

TEST_F(Road, ThreeBoardsFollowEachOtherBeyondTheirExits) {
    auto level = std::make_shared<MapData>();
    level->target = GoalTarget::Gumtrail;
    // The exits set the direction. (8, 4) is on the right edge, so board two lies 680 to the
    // right; (4, 8) is on the top edge, so board three lies 680 above board two. The last board
    // has no exit.
    level->listBoardData = {MapBoardData(WithRoad(BoardRecord(Full()), "40:84")),
                            MapBoardData(WithRoad(BoardRecord(Full()), "04:48")),
                            MapBoardData(WithRoad(BoardRecord(Full()), "40:-1-1"))};
    Build(level);
    game().SetScore(1234);
    game().SetMoveCount(7);
    game().countOfEachTargetCount[kFriends] = 3;
    engine::Transform* camera = engine::Camera::main()->transform();
    const engine::Vector3 cameraStart = camera->position();
    const engine::Vector3 firstBoard = board().slotGroup->transform()->position();

    game().StartRoutine(board().GoNextMapOrClear());
    // Both groups exist only during the change, so this catches the slide while it is under way.
    ASSERT_TRUE(RunUntil([&] { return board().oldSlotGroup && board().slotGroup; }, 300));
    // The old board is frozen while the camera slides: nothing of it falls any more.
    engine::GameObject* old = board().oldSlotGroup.get();
    EXPECT_TRUE(old->GetComponentsInChildren<SlotGravity>(true).empty() || !old->activeSelf());
    Chip* oldPiece = old->GetComponentsInChildren<Chip>()[0];
    const engine::Vector3 oldPlace = oldPiece->transform()->position();
    Step(10);
    EXPECT_EQ(oldPiece->transform()->position(), oldPlace);
    ASSERT_TRUE(RunUntil([&] { return !game().IsMovingNextMap; }, 300));
    EXPECT_EQ(board().CurrentMapIndex, 1);
    EXPECT_FALSE(board().oldSlotGroup);
    EXPECT_EQ(board().slotGroup->transform()->position(), firstBoard + engine::Vector3(680, 0, 0));
    // The camera ends a slide, so it is compared within 0.01, while the board is placed at once
    // and compared exactly.
    EXPECT_LT(engine::Vector3::Distance(camera->position(), cameraStart + engine::Vector3(680, 0, 0)), 0.01f);

    game().StartRoutine(board().GoNextMapOrClear());
    // The flag is still down when the routine has just been started, so waiting straight away for
    // it to be down could pass before the change began.
    ASSERT_TRUE(RunUntil([&] { return game().IsMovingNextMap; }, 300));
    ASSERT_TRUE(RunUntil([&] { return !game().IsMovingNextMap; }, 300));
    EXPECT_EQ(board().CurrentMapIndex, 2);
    EXPECT_EQ(board().slotGroup->transform()->position(), firstBoard + engine::Vector3(680, 680, 0));
    EXPECT_LT(engine::Vector3::Distance(camera->position(), cameraStart + engine::Vector3(680, 680, 0)), 0.01f);
    // Effects and goal flights are drawn by the effect camera, which goes along.
    const engine::Vector3 effects = game().GameEffectCamera->transform()->position();
    EXPECT_FLOAT_EQ(effects.x, camera->position().x);
    EXPECT_FLOAT_EQ(effects.y, camera->position().y);
    EXPECT_FALSE(board().objGumtrailGateExit);
    EXPECT_EQ(game().Score(), 1234);
    EXPECT_EQ(game().MoveCount(), 7);
    EXPECT_EQ(game().countOfEachTargetCount[kFriends], 3);

    // On the last board only the index rises.
    game().StartRoutine(board().GoNextMapOrClear());
    Step(5);
    EXPECT_EQ(board().CurrentMapIndex, 3);
    EXPECT_FALSE(game().IsMovingNextMap);
}

}  // namespace
