#pragma once
// The base of every movable thing in a slot's piece holder: coloured and special pieces, goal
// pieces and the combination effects while they run. A piece lives in the "Blocks" pool, falls
// toward its holder by itself, holds the play controller's busy counters while it falls or is
// destroyed, and is crushed through DestroyChip.
#include <array>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/pool/IPoolable.h"
#include "level/ChipType.h"
#include "level/Side.h"
#include "pieces/AnimationObject.h"
#include "pieces/SwapDiagonalType.h"
#include "play/ScoreType.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine
class MagicalCrow;
class Slot;
class SlotForChip;

class Chip : public AnimationObject, public engine::IPoolable {
public:
    static constexpr float velocityLimit = 1000.0f;
    // Red, green, blue, yellow, purple, orange: not in colour-id order.
    static const std::array<engine::Color, 6> colors;
    static constexpr engine::Vector3 dropScale{1.05f, 1.2f, 1};
    static constexpr engine::Vector3 baseScale{1.1f, 1.1f, 1};
    static constexpr const char* idleAnimationName = "Idle";
    static constexpr const char* EndOfClickAnimationMethodName = "EndOfClickAnimation";

    float acceleration = 2000.0f;
    engine::Ref<engine::Animator> aniController;
    // Optional child that carries the drawn piece.
    engine::Ref<engine::Transform> baseBlockAnimatedObject;
    bool canMove = true;
    ChipType chipType = ChipType::None;
    bool destroing = false;
    bool destroyable = true;
    // Colour id 0-5; negative for none.
    int id = -1;
    engine::Vector3 impulse{};
    // The anchor of a push; z -1 means none.
    engine::Vector3 impulsParent{0, 0, -1};
    bool isBouncePlaying = false;
    bool isCandyMix = false;
    bool isCombineBomb = false;
    bool isLockOnCrowMove = false;
    bool isMuteki = false;
    bool isPlayingClickAnimation = false;
    bool isWaitCreateEffect = false;
    engine::Vector3 lastPosition{};
    // Falling: holds one unit of the play controller's gravity counter.
    bool move = false;
    int movementID = 0;
    engine::Vector3 moveVector{};
    float mutekiDurationTime = 0;
    float mutekiSetTime = 0;
    engine::Ref<SlotForChip> parentSlot;
    int powerId = 0;
    engine::Vector3 startPosition{};
    SwapDiagonalType swapDirection = SwapDiagonalType::None;
    engine::Ref<MagicalCrow> targetAttakMagicCrow;
    float velocity = 0;
    engine::Vector3 zVector{};

    bool IsMatching() const { return isMatching; }
    // Always touches the matching counter (never below 0), then stores the flag.
    void SetIsMatching(bool value);
    bool IsMuteki() const { return isMuteki; }
    void SetMutekiTime(float sec);
    // A running combination effect sits in a holder like a piece but is no piece of its colour:
    // it never matches, is no target and counts toward no goal.
    virtual bool IsCombinationEffect() const { return false; }
    bool IsMatchable() const;
    // Whether the piece could match if it stood in holder (the move finder tests exchanges with it).
    bool IsMatchableIn(const SlotForChip* holder) const;
    // The cell of the holder, or none.
    Slot* HolderCell() const;
    int GetPotential() const { return GetPotential(powerId); }
    static int GetPotential(int i);

    void Swap(Side side);
    void ParentRemove();
    void CommonCrush(bool enableCollect);
    void CombineBomb(int toX, int toY);
    // The crush entry point: fromCrushId is the colour of what crushed it (-1 for none), crushDir
    // the direction the crush travelled when it reached the piece.
    void DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush);
    void DestroyChip(float delayTime, bool showScoreEffect);
    void HideChip(bool enableCollect);
    virtual engine::Routine DestroyChipFunction();
    virtual void ShowCreateEffect();
    virtual void OnClick();
    void EndOfClickAnimation() { isPlayingClickAnimation = false; }

    void Flashing(int eventCount);
    void LookAtMe(int eventCount);
    void CloseToYou(int eventCount, engine::Vector3 dir);

    void SetBoundEffect();
    bool StopBounceEffect();

    // Creation: looks up the animator; subclasses set their kind after calling this.
    void Awake() override;
    // The fall step, then the invulnerability timer. A piece settled on its holder (at rest on
    // it, not falling, pushed or invulnerable) sleeps, as its step would change nothing, until it
    // is woken: by a new holder or none (a fall, swap, spawn or crush), a push, invulnerability,
    // or a change of its own or its holder's transform.
    void Update() override;
    void WakeUp() { WakeUpdates(); }
    // Sets canMove, waking the cells around its holder (a still cell's step depends on it).
    void SetCanMove(bool value);
    void OnWatchedTransformChanged() override { WakeUp(); }
    void OnSpawned(engine::SpawnPool* pool) override;
    void OnDespawned(engine::SpawnPool* pool) override;
    // A destroyed piece leaves its holder's link to it empty.
    void OnDestroy() override;

protected:
    // The per-frame fall: the push response, or the fall toward the holder.
    void FallStep();
    // Sleeps when settled. Kinds whose own Update does more do not.
    virtual bool SleepsWhenSettled() const { return true; }
    void SleepIfSettled();
    // The holder's world position; the piece's own when it has none.
    engine::Vector3 HolderPosition() const;
    // Gives the piece (or the object) back to the "Blocks" pool when that pool still has it out.
    void DespawnToBlocks();
    static void DespawnToBlocks(engine::GameObject* object);
    // A goal piece's exit check: it is not being destroyed, play runs, no swap is under way and
    // its holder's cell is an exit; a piece that must rest may not be falling either.
    bool StandsOnExit(bool mustRest) const;
    // The idle trigger of the animator; an entry that does not loop fires the stop trigger after
    // its time.
    void PlayIdleTriggers(const std::shared_ptr<AnimationProperty>& prop);
    // The piece's cell once more, for its obstacles only: no piece crushed, no colour.
    static void CrushOwnCellForObstacles(int x, int y, ScoreType scoreType);
    // A crush effect of the "GameEffect" pool at the piece, given back after seconds.
    void ShowCrushEffect(engine::GameObject* effect, float seconds);
    // The make effect of a special piece: a "Blocks" object carried as a child while the piece
    // cannot move for lockTime, then given back after holdTime in all, and the piece shown.
    void CarryMakeEffect(engine::GameObject* effect, float lockTime, float holdTime);
    // Routine of the second scheduler: after the bounce time the bounce counts as over.
    static engine::Routine ClearBounceAfterTime(engine::Ref<Chip> chip);

private:
    bool isMatching = false;
    // The make effect carried as a child, given back with the piece when it goes first.
    engine::Ref<engine::GameObject> makeEffect_;

    void Landing();
    static engine::Routine WaitAndHide(engine::Ref<Chip> chip, float delay);
    static engine::Routine DelayedDestroy(engine::Ref<Chip> chip, float delayTime, bool showScoreEffect);
    static engine::Routine FlashingRoutine(engine::Ref<Chip> chip, int eventCount);
    static engine::Routine LookAtMeRoutine(engine::Ref<Chip> chip, int eventCount);
    engine::Routine CloseToYouRoutine(int eventCount, engine::Vector3 dir);
    static engine::Routine StopIdleAfter(engine::Ref<Chip> chip, float seconds);
    engine::Routine MakeEffectRoutine(engine::Ref<engine::GameObject> effect, float lockTime, float holdTime);
};
