#include <gtest/gtest.h>

#include <vector>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "pieces/AnimationController.h"
#include "pieces/ChocolateJail.h"
#include "play/GameMain.h"
#include "tests/support/game/BoardFixture.h"

namespace {
using testing_support::BoardRecord;
using Type = AnimationController::IdleAnimationType;

class CountingJail : public ChocolateJail {
public:
    int calls = 0;
    // Replaces the base animation without calling it, so a call leaves only the count behind.
    void PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) override { ++calls; }
};

class IdleAnimations : public testing_support::BoardFixture {
protected:
    AnimationController& controller() { return *AnimationController::Instance(); }
    std::vector<Type> GoalKinds() {
        std::vector<Type> kinds;
        for (const auto& [kind, prop] : controller().animationQueueGoal) kinds.push_back(kind);
        return kinds;
    }
    // The jails hang under the slot group without being set into a cell; the returned pointers do
    // not own them.
    std::vector<CountingJail*> MakeJails(int n) {
        std::vector<CountingJail*> jails;
        for (int i = 0; i < n; ++i)
            jails.push_back(
                engine::GameObject::Create("Jail", board().slotGroup->transform())->AddComponent<CountingJail>());
        return jails;
    }
};

TEST_F(IdleAnimations, GoalEntriesFollowTheGoalsAndAreReplacedEachLevel) {
    controller().RegistGoalAnimation({CollectBlockType::Crow, CollectBlockType::ChocolateJail});
    EXPECT_EQ(GoalKinds(),
              (std::vector<Type>{Type::Crow, Type::Pause, Type::Pause, Type::ChocolateJail, Type::Pause, Type::Pause}));
    EXPECT_FLOAT_EQ(controller().animationQueueGoal[0].second->time, 10.767f);
    // Each animated goal adds its own entry and two pauses, so the second goal starts at index 3.
    EXPECT_FLOAT_EQ(controller().animationQueueGoal[3].second->time, 3.0f);
    EXPECT_EQ(controller().animationQueueGoal[3].second->numOfAni, 2);
    EXPECT_EQ(controller().animationQueueGoal[3].second->numOfAniObj, 5);
    // The next level's goals replace the entries; a goal without an idle animation only pauses.
    controller().RegistGoalAnimation({CollectBlockType::NormalRed});
    EXPECT_EQ(GoalKinds(), (std::vector<Type>{Type::Pause, Type::Pause}));
    // Rainbow counts as registered although the goal queue now holds only pauses.
    EXPECT_TRUE(controller().IsRegistedLoopAnimation(Type::Rainbow));
    EXPECT_FALSE(controller().IsRegistedLoopAnimation(Type::ChocolateJail));
}

TEST_F(IdleAnimations, TheGoalQueuePlaysOnePassAtATimeEvenWhenStartedAgain) {
    BuildBoard(BoardRecord({"R R"}));
    ASSERT_TRUE(Settle());
    std::vector<CountingJail*> jails = MakeJails(3);
    controller().RegistGoalAnimation({CollectBlockType::ChocolateJail});
    controller().ProcessAnimation();
    // A new level starts the queue again: the earlier routine stops.
    controller().ProcessAnimation();
    // One second of idle board, then the jail entry (3 s) and two pauses (6 s).
    StepSeconds(2);
    // Two routines running side by side would have made this 2.
    for (CountingJail* jail : jails) EXPECT_EQ(jail->calls, 1);
    // Now at 10 s: 1 + 3 + 6, the end of the first pass.
    StepSeconds(8);
    for (CountingJail* jail : jails) EXPECT_EQ(jail->calls, 1);
    StepSeconds(1.5f);
    for (CountingJail* jail : jails) EXPECT_EQ(jail->calls, 2);
    // Once the level has its result nothing animates.
    game().isGameResult = true;
    // Longer than the 9 s of entries in a pass, so a queue still running would reach the jails
    // again.
    StepSeconds(10);
    for (CountingJail* jail : jails) EXPECT_EQ(jail->calls, 2);
}

}  // namespace
