/*
 * Follows a collected piece from the throw to the goal count. A throw lowers the pre-value count
 * at once and raises the number in flight; the real count and the score change only when the piece
 * is counted, shortly before its flight would end. The tests therefore compare both counts at the
 * throw and after stepping frames. The board is settled beforehand, so that just the test's own
 * calls change the red goal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/pool/SpawnPool.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;

// Serves both as the piece colour passed to the throw and as the index of the NormalRed goal in
// the count arrays.
constexpr int kRed = 0;

class GoalCounting : public testing_support::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        BuildBoard(BoardRecord({"N2 N3 N2", "N3 N2 N3"}));
        ASSERT_TRUE(Settle());
    }
    // Both counts start equal, as nothing is in flight yet; a difference between them later stands
    // for pieces on their way.
    void SetGoal(CollectBlockType type, int count) {
        const auto i = static_cast<std::size_t>(type);
        game().countOfEachTargetCount[i] = count;
        game().countOfEachTargetCountPreValue[i] = count;
        game().isCollectMode = true;
    }
    engine::Vector3 Target(CollectBlockType type) {
        return CPanelGameUI::Instance()->GetCollectObjectGameCameraPosition(type);
    }
};

TEST_F(GoalCounting, FlightTimeGrowsWithTheCubeRootOfTheDistanceInSlots) {
    // Half a second times the cube root of the distance over 68: 68 units give 0.5 s, and 544 are
    // eight slots, whose root 2 gives 1 s.
    EXPECT_FLOAT_EQ(game().CalculateThrowingTime({0, 0, 0}, {68, 0, 0}), 0.5f);
    EXPECT_FLOAT_EQ(game().CalculateThrowingTime({0, 0, 0}, {0, 544, 0}), 1.0f);
    EXPECT_FLOAT_EQ(game().CalculateThrowingTime({5, 5, 0}, {5, 5, 0}), 0.0f);
}

TEST_F(GoalCounting, PiecesCrushedTogetherLeaveStaggeredAndCountShortlyBeforeTheyArrive) {
    SetGoal(CollectBlockType::NormalRed, 5);
    const std::vector<engine::Vector3> starts{{-68, 0, 0}, {0, 0, 0}, {68, -68, 0}};
    const float t0 = engine::Time::time();
    for (const engine::Vector3& at : starts) game().DecreaseCollectCandy(at, kRed);
    EXPECT_EQ(game().countOfEachTargetCountPreValue[kRed], 2);
    EXPECT_EQ(game().throwingCollectItemCount, 3);

    std::vector<float> expected;
    // Each later piece leaves 0.2 s after the one before, and a piece counts 0.3 s before its
    // arrival. With a flight of 1 s, the third would count after 1.1 s.
    for (std::size_t i = 0; i < starts.size(); ++i)
        expected.push_back(game().CalculateThrowingTime(starts[i], Target(CollectBlockType::NormalRed)) +
                           0.2f * static_cast<float>(i) - 0.3f);
    std::vector<float> counted;
    for (int frame = 0; frame < 200 && counted.size() < starts.size(); ++frame) {
        const int before = game().countOfEachTargetCount[kRed];
        Step();
        // Adds one entry for each unit the count fell, so two pieces counted in the same frame
        // give two times.
        for (int k = game().countOfEachTargetCount[kRed]; k < before; ++k) counted.push_back(engine::Time::time() - t0);
    }
    ASSERT_EQ(counted.size(), expected.size());
    // A piece thrown later may have the shorter way and be counted first, so the expected times
    // are put in order of arrival.
    std::sort(expected.begin(), expected.end());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(counted[i], expected[i], 1.0f / FPS + 1e-3f) << i;
    EXPECT_EQ(game().countOfEachTargetCount[kRed], 2);
    EXPECT_EQ(game().throwingCollectItemCount, 0);
    EXPECT_EQ(game().Score(), 3 * 4000);
}

TEST_F(GoalCounting, OnlyAsManyPiecesFlyAsTheGoalStillNeeds) {
    SetGoal(CollectBlockType::NormalRed, 2);
    // Five calls against a goal of 2: the first two bring the pre-value count to 0, and the other
    // three start no flight.
    for (int i = 0; i < 5; ++i) game().DecreaseCollectCandy({0, 0, 0}, kRed);
    EXPECT_EQ(game().throwingCollectItemCount, 2);
    EXPECT_EQ(game().countOfEachTargetCountPreValue[kRed], 0);
    EXPECT_TRUE(game().IsGameSuccess(true));
    EXPECT_FALSE(game().IsGameSuccess(false));
    ASSERT_TRUE(RunUntil([&] { return game().throwingCollectItemCount == 0; }, 200));
    EXPECT_EQ(game().countOfEachTargetCount[kRed], 0);
    EXPECT_TRUE(game().IsGameSuccess(false));
}

TEST_F(GoalCounting, AFlyingPieceIsHandedBackWithItsTweensKilled) {
    SetGoal(CollectBlockType::NormalRed, 1);
    game().DecreaseCollectCandy({0, -200, 0}, kRed);
    engine::SpawnPool* effects = GamePools::PoolGameEffect();
    engine::GameObject* flying = engine::GameObject::Find("Eff_Collect_block_Red");
    ASSERT_NE(flying, nullptr);
    ASSERT_TRUE(effects->IsSpawned(flying->transform()));
    ASSERT_TRUE(engine::Tweens::IsTweening(flying->transform()));
    ASSERT_TRUE(RunUntil([&] { return game().countOfEachTargetCount[kRed] == 0; }, 200));
    // Counted and given back 0.3 s before its move would have ended: nothing moves it any more.
    EXPECT_FALSE(effects->IsSpawned(flying->transform()));
    EXPECT_FALSE(engine::Tweens::IsTweening(flying->transform()));
    const engine::Vector3 at = flying->transform()->position();
    // The pooled object outlives its return, so a tween left running would show here as a changed
    // position.
    Step(20);
    EXPECT_EQ(flying->transform()->position(), at);
}

TEST_F(GoalCounting, AnObjectThrownForAFinishedGoalIsRemovedWithoutCounting) {
    SetGoal(CollectBlockType::NormalRed, 0);
    engine::GameObject* item = engine::GameObject::Create("Thrown");
    item->transform()->SetPosition({0, -300, 0});
    // The reference turns empty when the object is destroyed, which the raw pointer could not
    // tell.
    engine::Ref<engine::GameObject> ref = item;
    game().ThrowCollectItem(item, CollectBlockType::NormalRed, 0, nullptr);
    EXPECT_EQ(game().throwingCollectItemCount, 1);
    Step(5);
    EXPECT_EQ(item->transform()->position(), engine::Vector3(0, -300, 0));
    ASSERT_TRUE(RunUntil([&] { return game().throwingCollectItemCount == 0; }, 200));
    Step();
    EXPECT_FALSE(ref);
    EXPECT_EQ(game().Score(), 0);
}

TEST_F(GoalCounting, AnObjectAtItsGoalIconIsCountedInTheNextFrame) {
    SetGoal(CollectBlockType::NormalRed, 1);
    // With no distance the flight time is 0, and taking off the 0.3 s gives a negative wait, which
    // must count at once.
    game().DecreaseCollectCandy(Target(CollectBlockType::NormalRed), kRed);
    Step();
    EXPECT_EQ(game().countOfEachTargetCount[kRed], 0);
}

TEST_F(GoalCounting, RescuedFriendsLeaveTheBoardCountEvenWhenTheGoalIsMet) {
    board().remainRescueFriendInBoard = 3;
    // No goal is set for this kind, so the count on the board has to fall independently of the
    // goal's and without score.
    game().DecreaseCollect(CollectBlockType::RescueFriend, false);
    EXPECT_EQ(board().remainRescueFriendInBoard, 2);
    EXPECT_EQ(game().Score(), 0);
}

TEST_F(GoalCounting, TheGoalsLeftAreListedInGoalKindOrder) {
    EXPECT_EQ(game().GetGoalCount(), "");
    // Set in the opposite order to the expected text, which shows that the kind decides the order.
    // Goals at 0 are left out.
    game().countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::BringDown)] = 2;
    game().countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::NormalYellow)] = 7;
    EXPECT_EQ(game().GetGoalCount(), "7, 2");
}

}  // namespace
