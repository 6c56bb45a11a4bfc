/*
 * Keeps timed queues of idle animations and walks the goal queue for as long as its routine runs.
 * RegistAnimation turns a kind and a count into an entry with a duration; Awake fills the loop
 * queue with it and RegistGoalAnimation the goal queue. ProcessAnimation starts the routine, which
 * hands each goal entry to PlayEntry and then waits out its time. PlayEntry finds the live objects
 * under the board's slot group and passes them the entry's shared property. The routine does not
 * walk the loop queue.
 */
#include "pieces/AnimationController.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/QbUtils.h"
#include "pieces/AnimationGingermanUnderTile.h"
#include "pieces/ChocolateJail.h"
#include "pieces/Crow.h"
#include "pieces/MagicalCrow.h"
#include "pieces/RescueFriend.h"
#include "play/GameMain.h"

namespace {
using Type = AnimationController::IdleAnimationType;

// The search already leaves out inactive objects; the second test also drops components that are
// switched off on an active object. The result holds plain pointers, meant for use at once and not
// across a wait.
template <typename T>
std::vector<AnimationObject*> ActiveUnder(engine::Transform* group) {
    std::vector<AnimationObject*> out;
    for (T* found : group->GetComponentsInChildren<T>(false))
        if (found->isActiveAndEnabled()) out.push_back(found);
    return out;
}
}  // namespace

AnimationController::AnimationController() {
    dicAnimationTimeOfType = {
        {Type::Pause, 0},
        {Type::Crow, 10.767f},
        {Type::MagicalCrow, 11.15f},
        {Type::ChocolateJail, 1.5f},
        {Type::PastryBag, 1},
        {Type::RescueFriend, 2},
        {Type::Chameleon, 1},
        {Type::ColorHVBomb, 1.5f},
        {Type::SimpleBomb, 1},
        {Type::Rainbow, 3},
        {Type::SmallCandy, 5},
        {Type::GingermanUnderTile, 2},
        {Type::MIlk, 2},
        {Type::GumtrailExit, 2.483f},
        {Type::BringdownEntryExit, 1},
        {Type::RailPortal, 1},
        {Type::BoardLine, 2},
    };
}

void AnimationController::Awake() {
    MonoSingleton<AnimationController>::Awake();
    // Registered on creation rather than at the first frame, so that no board object starting in
    // the same frame freezes a kind of the loop queue.
    for (Type k :
         {Type::ColorHVBomb, Type::SimpleBomb, Type::SmallCandy, Type::Rainbow, Type::Chameleon, Type::BoardLine})
        RegistAnimation(k, QueueType::Loop, 1, 0, -1);
}

void AnimationController::RegistAnimation(IdleAnimationType aniType, QueueType queuetype, int count, float pauseTIme,
                                          int numOfAniObj) {
    auto prop = std::make_shared<AnimationProperty>();
    if (queuetype == QueueType::Loop) {
        prop->isLoop = true;
        // IsRegistedLoopAnimation answers from this list, not from the queue.
        listLoopAnimation.push_back(aniType);
    }
    if (aniType == Type::Pause) {
        // A pause lasts exactly what the caller passes; count does not multiply it.
        prop->time = pauseTIme;
    } else {
        // Kinds without a time (None, Hint) count as lasting nothing.
        const auto found = dicAnimationTimeOfType.find(aniType);
        // The time covers all repeats: ChocolateJail at 1.5 s with count 2 holds the queue for 3
        // s.
        prop->time = (found == dicAnimationTimeOfType.end() ? 0.0f : found->second) * static_cast<float>(count);
    }
    prop->numOfAni = count;
    prop->numOfAniObj = numOfAniObj;
    // prop is moved away here, so its fields have to be filled before this line.
    GetQueueByOrder(queuetype).emplace_back(aniType, std::move(prop));
}

void AnimationController::RegistGoalAnimation(const std::vector<CollectBlockType>& goalKinds) {
    // Starts afresh, so registering goals again replaces the earlier ones instead of playing both
    // sets.
    animationQueueGoal.clear();
    for (CollectBlockType kind : goalKinds) {
        switch (kind) {
            case CollectBlockType::RescueGingerMan:
                RegistAnimation(Type::GingermanUnderTile, QueueType::Goal, 2, 0, 5);
                break;
            case CollectBlockType::Crow:
                RegistAnimation(Type::Crow, QueueType::Goal, 1, 0, 5);
                break;
            case CollectBlockType::RescueFriend:
                RegistAnimation(Type::RescueFriend, QueueType::Goal, 2, 0, 5);
                break;
            case CollectBlockType::ChocolateJail:
                RegistAnimation(Type::ChocolateJail, QueueType::Goal, 2, 0, 5);
                break;
            case CollectBlockType::MagicalCrow:
                RegistAnimation(Type::MagicalCrow, QueueType::Goal, 1, 0, 5);
                break;
            default:
                break;
        }
        // Added for goal kinds without an animation too. A Crow goal thus takes 10.767 s plus
        // twice waitingNextAnimationTime.
        for (int i = 0; i < 2; ++i) RegistAnimation(Type::Pause, QueueType::Goal, 1, waitingNextAnimationTime, -1);
    }
}

void AnimationController::ProcessAnimation() {
    // Without this, a second call would leave two routines walking the same queue and overlapping
    // their animations.
    if (queueRoutine_) StopRoutine(queueRoutine_);
    queueRoutine_ = StartRoutine(ProcessAnimationByQueueOrder());
}

std::vector<AnimationController::Entry>& AnimationController::GetQueueByOrder(QueueType queuetype) {
    return queuetype == QueueType::Goal ? animationQueueGoal : animationQueueLoop;
}

bool AnimationController::IsRegistedLoopAnimation(IdleAnimationType type) const {
    return std::find(listLoopAnimation.begin(), listLoopAnimation.end(), type) != listLoopAnimation.end();
}

engine::Routine AnimationController::ProcessAnimationByQueueOrder() {
    // Awaited once per start, not before each pass: CanIWait has to hold for more than a second
    // without a break.
    co_await QbUtils::WaitFor([] { return GameMain::CanIWait(); }, 1.0f);
    for (;;) {
        // Entries are only appended while the routine runs; the count is read each pass.
        for (std::size_t i = 0; i < animationQueueGoal.size(); ++i) {
            // A copy, because the queue may grow during the wait below and move its entries in
            // memory.
            const Entry entry = animationQueueGoal[i];
            if (!entry.second) continue;
            if (entry.first != Type::Pause) PlayEntry(entry.first, entry.second);
            // Waited out even when PlayEntry found nothing to play, so the rhythm of the queue
            // does not depend on the board.
            co_await engine::Seconds{entry.second->time};
            // The property is the same one the objects were given, so its counter goes back to 0
            // before the entry's next turn.
            entry.second->aniCount = 0;
        }
        // Gives control back each pass; with an empty goal queue nothing else in the loop would,
        // and it would spin forever.
        co_await engine::Seconds{0.1f};
    }
}

void AnimationController::PlayEntry(IdleAnimationType type, const std::shared_ptr<AnimationProperty>& prop) {
    GameMain* game = GameMain::main.get();
    // Once the game has a result nothing more is played, though the routine goes on stepping
    // through its entries.
    if (!prop || (game && game->isGameResult)) return;
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    if (!group) return;
    std::vector<AnimationObject*> objects;
    switch (type) {
        case Type::Crow:
            objects = ActiveUnder<Crow>(group->transform());
            break;
        case Type::MagicalCrow:
            objects = ActiveUnder<MagicalCrow>(group->transform());
            break;
        case Type::ChocolateJail:
            objects = ActiveUnder<ChocolateJail>(group->transform());
            break;
        case Type::RescueFriend:
            objects = ActiveUnder<RescueFriend>(group->transform());
            break;
        case Type::GingermanUnderTile:
            objects = ActiveUnder<AnimationGingermanUnderTile>(group->transform());
            break;
        default:
            // Kinds without a case, such as those Awake puts in the loop queue, are not played
            // from here.
            return;
    }
    const int n = static_cast<int>(objects.size());
    if (n == 0) return;
    // -1 asks for all objects at once; the animated goal kinds ask for 5.
    if (prop->numOfAniObj == -1) {
        for (AnimationObject* object : objects) object->PlayIdleAnimation(type, prop);
        return;
    }
    std::vector<bool> drawn(static_cast<std::size_t>(n), false);
    int played = 0;
    // Picks distinct objects at random. The bound n ends the loop when there are fewer than asked:
    // with 3 objects and a limit of 5, all 3 play; with 8, five of them do.
    while (played < n && played < prop->numOfAniObj) {
        const int r = engine::Random::Range(0, n);
        // A repeated draw does not count as played, it only draws again.
        if (drawn[static_cast<std::size_t>(r)]) continue;
        drawn[static_cast<std::size_t>(r)] = true;
        ++played;
        objects[static_cast<std::size_t>(r)]->PlayIdleAnimation(type, prop);
    }
}
