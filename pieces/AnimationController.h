#pragma once
// Keeps the idle-animation queues of board objects and, once a level plays, runs the goal queue
// over and over: every few seconds some of the obstacles the goals ask for play their idle
// animation, 0.1 s apart.
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Routine.h"
#include "frame/MonoSingleton.h"
#include "level/CollectBlockType.h"
#include "pieces/AnimationProperty.h"

class AnimationController : public MonoSingleton<AnimationController> {
public:
    ENGINE_NESTED_ENUM(IdleAnimationType, int, None = 0, Pause = 1, Crow = 2, MagicalCrow = 3, ChocolateJail = 4,
                       PastryBag = 5, RescueFriend = 6, Chameleon = 7, ColorHVBomb = 8, SimpleBomb = 9, Rainbow = 10,
                       SmallCandy = 11, GingermanUnderTile = 12, MIlk = 13, GumtrailExit = 14, BringdownEntryExit = 15,
                       RailPortal = 16, BoardLine = 17, Hint = 18)
    ENGINE_NESTED_ENUM(QueueType, int, Loop = 0, Goal = 1)

    using Entry = std::pair<IdleAnimationType, std::shared_ptr<AnimationProperty>>;

    static constexpr const char* IdleAnimationName = "SetIdle";
    static constexpr const char* IdleStopAnimationName = "StopIdle";
    static constexpr const char* NoAnimationName = "NoMotion";
    static constexpr float AnimationTerm = 0.1f;
    static constexpr float hintTime = 2.4f;
    static constexpr float waitingNextAnimationTime = 3.0f;

    AnimationController();

    std::vector<Entry> animationQueueGoal;
    std::vector<Entry> animationQueueLoop;
    std::map<IdleAnimationType, float> dicAnimationTimeOfType;
    std::vector<IdleAnimationType> listLoopAnimation;

    void RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count, float pauseTIme, int numOfAniObj);
    // The goal entries of a level, from its goal kinds in the in-game panel's order. The entries
    // of the level played before are dropped first, so the queue does not grow level by level.
    void RegistGoalAnimation(const std::vector<CollectBlockType>& goalKinds);
    // Starts the goal queue; the queue routine of the level played before is stopped first.
    void ProcessAnimation();
    std::vector<Entry>& GetQueueByOrder(QueueType queuetype);
    bool IsRegistedLoopAnimation(IdleAnimationType type) const;

    // Registers the loop queue's entries.
    void Awake() override;

private:
    engine::Routine ProcessAnimationByQueueOrder();
    void PlayEntry(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop);

    engine::RoutineHandle queueRoutine_;
};
