/*
 * Implements the common life of a board piece: it leaves the pool, falls to its holder, rests, may
 * be matched or crushed, and goes back to the pool. Update runs FallStep, then the isMuteki timer,
 * then the sleep check, so a resting piece costs no updates until something wakes it. The move
 * flag and GameMain's gravity count go together: a piece that starts moving adds one and gives it
 * back on landing, settling or despawning. Changes that affect matching are reported through
 * MatchRunGrid::PiecesChanged. Routines run on Timing hold the piece by reference and check it
 * after each wait.
 */
#include "pieces/Chip.h"

#include <algorithm>
#include <cmath>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/MatchRunGrid.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringBlock.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Timing.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/CandyChip.h"
#include "pieces/RainbowChipMixEffect.h"
#include "pieces/SmallCandyMixEffect.h"
#include "play/GameMain.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
// Compared with squared lengths, so it stands for a distance of 0.00001 units.
constexpr float kRestEpsilon = 1e-10f;

// The side a candy rolls to when a crush travelling crushDir reaches it: across the blast.
Side CandyRollSide(Side crushDir) {
    const bool coin = engine::Random::value() > 0.5f;
    switch (crushDir) {
        case Side::Top:
        case Side::Bottom:
            return coin ? Side::Right : Side::Left;
        case Side::Right:
        case Side::Left:
            return coin ? Side::Top : Side::Bottom;
        // Without a travel direction, as in a delayed destroy, the candy may roll to a straight
        // side picked at random.
        case Side::Null:
            return QbUtils::straightSides[static_cast<std::size_t>(engine::Random::Range(0, 4))];
        default:
            return crushDir;
    }
}
}  // namespace

const std::array<engine::Color, 6> Chip::colors{
    engine::Color(0.75f, 0.3f, 0.3f, 1),  engine::Color(0.3f, 0.75f, 0.3f, 1),  engine::Color(0.3f, 0.5f, 0.75f, 1),
    engine::Color(0.75f, 0.75f, 0.3f, 1), engine::Color(0.75f, 0.3f, 0.75f, 1), engine::Color(0.75f, 0.6f, 0.3f, 1)};

void Chip::Awake() {
    aniController = GetComponent<engine::Animator>();
    velocity = 1;
    // OnClick invokes this handler by the same name, so the two must keep using the one constant.
    RegisterMessage(EndOfClickAnimationMethodName, [this] { EndOfClickAnimation(); });
}

// The counter follows the calls, not the current flag: two calls with true add two. Callers must
// therefore pair each true with a false; OnDespawned gives back the count of a piece that is still
// matching.
void Chip::SetIsMatching(bool value) {
    if (GameMain* game = GameMain::main.get()) {
        if (value)
            ++game->matching;
        else if (game->matching > 0)
            --game->matching;
    }
    isMatching = value;
}

void Chip::SetMutekiTime(float sec) {
    mutekiDurationTime = 0;
    mutekiSetTime = sec;
    isMuteki = true;
    MatchRunGrid::PiecesChanged();
    // The timer runs in Update, which a settled piece has put to sleep. SleepIfSettled then keeps
    // the piece awake until isMuteki is cleared.
    WakeUp();
}

int Chip::GetPotential(int i) {
    switch (i) {
        case 0:
            return 1;
        case 1:
            return 7;
        case 2:
            return 12;
        case 3:
            return 5;
        default:
            return 0;
    }
}

// A piece without a holder answers with its own position, so callers need no null check.
engine::Vector3 Chip::HolderPosition() const {
    const SlotForChip* holder = parentSlot.get();
    return holder ? holder->transform()->position() : transform()->position();
}

Slot* Chip::HolderCell() const {
    const SlotForChip* holder = parentSlot.get();
    return holder ? holder->slot.get() : nullptr;
}

bool Chip::IsMatchable() const {
    return IsMatchableIn(parentSlot.get());
}

bool Chip::IsMatchableIn(const SlotForChip* holder) const {
    if (id < 0 || destroing || isCombineBomb || !canMove || IsCombinationEffect()) return false;
    const GameMain* game = GameMain::main.get();
    if (!game) return false;
    // A gravity count of zero means no counted piece is moving, so the position checks below can
    // be skipped.
    if (game->gravity == 0) return true;
    if (!holder || move) return false;
    if ((transform()->position() - holder->transform()->position()).sqrMagnitude() >= kRestEpsilon) return false;
    // Landing sets the velocity to 0, while OnSpawned sets it to 1, so a new piece does not pass
    // this test before it has landed.
    if (velocity != 0) return false;
    const Slot* slot = holder->slot.get();
    if (!slot) return true;
    // While pieces still move, an empty straight neighbour that has gravity and no shadow also
    // blocks the match, because the surroundings are not filled yet.
    for (Side side : QbUtils::straightSides) {
        const Slot* near = slot->Item(side);
        if (near && near->gravity && !near->GetShadow() && !near->GetChip()) return false;
    }
    return true;
}

void Chip::Swap(Side side) {
    SlotForChip* holder = parentSlot.get();
    if (!holder) return;
    Slot* near = holder->Item(side);
    if (!near) return;
    if (AnimationAssistant* animation = AnimationAssistant::main.get())
        animation->SwapTwoItem(this, near->GetChip(), side);
}

// The cells around are woken while the holder is still known, and the link is cut last. The
// holder's chip is cleared only if it is still this piece, so a newer piece in the same cell is
// not wiped out. Without a holder the piece is just woken.
void Chip::ParentRemove() {
    WakeUp();
    if (SlotForChip* holder = parentSlot.get()) {
        SlotGravity::WakeAround(holder->slot.get());
        if (holder->chip.get() == this) holder->chip.reset();
        MatchRunGrid::PiecesChanged();
        parentSlot.reset();
    }
}

void Chip::CommonCrush(bool enableCollect) {
    if (!enableCollect || id < 0 || IsCombinationEffect()) return;
    if (GameMain* game = GameMain::main.get()) game->DecreaseCollectCandy(transform()->position(), id);
}

// The isCombineBomb flag makes the piece unmatchable and stops FallStep, which would otherwise
// pull it back against the tween. The piece is counted as collected here, so WaitAndHide hides it
// without collecting it a second time.
void Chip::CombineBomb(int toX, int toY) {
    BoardManager* board = BoardManager::main.get();
    if (!board) return;
    const engine::Vector3 target = board->GetSlotPosition(toX, toY);
    isCombineBomb = true;
    MatchRunGrid::PiecesChanged();
    CommonCrush(true);
    engine::TransformTweens::DOMove(transform(), target, GameMain::BlockDropDelayTime);
    engine::Timing::RunCoroutine(WaitAndHide(this, GameMain::BlockDropDelayTime));
}

engine::Routine Chip::WaitAndHide(engine::Ref<Chip> chip, float delay) {
    co_await engine::Seconds{delay};
    if (Chip* c = chip.get()) {
        // HideChip returns at once for a piece that is already destroing, so the cell is released
        // beforehand.
        c->ParentRemove();
        c->HideChip(false);
    }
}

// A crush first goes to a block on the cell, which absorbs it unless ignoreBlockCrush is set or
// the block is already being destroyed. Only then does the piece itself react according to its
// type. A piece with no cell, or one already destroing, ignores the call.
void Chip::DestroyChip(int fromCrushId, Side crushDir, bool ignoreBlockCrush) {
    Slot* slot = HolderCell();
    if (!destroyable || destroing || !slot) return;
    StopBounceEffect();
    if (!ignoreBlockCrush) {
        BlockInterface* block = slot->GetBlock();
        if (block && !block->destroying) {
            block->BlockCrush(fromCrushId, -1);
            return;
        }
    }
    switch (chipType) {
        // The piece itself stays, but a block covering it has already taken its hit above.
        case ChipType::BringDown:
            return;
        case ChipType::RainbowBomb: {
            const engine::Vector3 at = transform()->position();
            // HideChip cuts the link to the cell and returns the piece to the pool, so its
            // position and slot are saved before the call. The mix effect then takes the emptied
            // cell and gets the crushing id as its target.
            HideChip(true);
            engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::RainbowChipMixEffect);
            auto* effect = go ? go->GetComponent<RainbowChipMixEffect>() : nullptr;
            if (!effect) return;
            slot->SetChip(effect);
            effect->SetCanMove(false);
            effect->transform()->SetPosition(at);
            effect->targetId = fromCrushId;
            effect->StartMixEffect();
            return;
        }
        case ChipType::CandyChip: {
            auto* candy = dynamic_cast<CandyChip*>(slot->GetChip());
            if (!candy) return;
            // The coordinates and position are read before CrushCandyChip sends the piece back to
            // the pool. The rolling candy then takes over the same cell.
            const int x = slot->x, y = slot->y;
            const engine::Vector3 at = candy->transform()->position();
            candy->CrushCandyChip();
            engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMixEffect);
            auto* rolling = go ? go->GetComponent<SmallCandyMixEffect>() : nullptr;
            BoardManager* board = BoardManager::main.get();
            Slot* target = board ? board->GetSlot(x, y) : nullptr;
            if (!rolling || !target) return;
            rolling->transform()->SetPosition(at);
            rolling->transform()->SetParent(target->transform());
            engine::Vector3 local = rolling->transform()->localPosition();
            // The depth is set after SetParent, so it is measured from the cell and not from the
            // world origin.
            local.z = -1;
            rolling->transform()->SetLocalPosition(local);
            target->SetChip(rolling);
            rolling->Rolling(CandyRollSide(crushDir));
            return;
        }
        default:
            // The flag goes up before anything else, so a second crush stops at the guard above
            // and the piece is collected only once. The shared DestroyChipFunction ends at once,
            // so it neither frees the cell nor returns the piece to the pool.
            destroing = true;
            MatchRunGrid::PiecesChanged();
            CommonCrush(true);
            swapDirection = SwapDiagonalType::None;
            StartRoutine(DestroyChipFunction());
            if (GameMain* game = GameMain::main.get()) game->PlaySoundBlockRemove();
            return;
    }
}

void Chip::DestroyChip(float delayTime, bool showScoreEffect) {
    engine::Timing::RunCoroutine(DelayedDestroy(this, delayTime, showScoreEffect));
}

engine::Routine Chip::DelayedDestroy(engine::Ref<Chip> chip, float delayTime, bool showScoreEffect) {
    co_await engine::Seconds{delayTime};
    Chip* c = chip.get();
    if (!c) co_return;
    // The score needs the cell's coordinates, so it is given before the crush can take the piece
    // off the board.
    if (showScoreEffect) {
        const Slot* slot = c->HolderCell();
        if (BoardManager* board = BoardManager::main.get(); board && slot)
            board->SetScore(slot->x, slot->y, ScoreType::ChipCrushByItemBlock, c->id, 0);
    }
    // With Side::Null a candy destroyed this way rolls in a random straight direction, and a block
    // on the cell can still absorb the hit.
    c->DestroyChip(-1, Side::Null, false);
}

// Removes the piece without asking the block or looking at its type. The destroing guard keeps a
// piece from being collected twice; OnSpawned clears the flag for its next use.
void Chip::HideChip(bool enableCollect) {
    if (destroing) return;
    destroing = true;
    MatchRunGrid::PiecesChanged();
    CommonCrush(enableCollect);
    ParentRemove();
    DespawnToBlocks();
}

void Chip::DespawnToBlocks() {
    DespawnToBlocks(gameObject());
}

void Chip::DespawnToBlocks(engine::GameObject* object) {
    engine::SpawnPool* pool = object ? GamePools::PoolGameBlocks() : nullptr;
    // An object that is not currently spawned is skipped, so a second despawn request does
    // nothing.
    if (pool && pool->IsSpawned(object->transform())) pool->Despawn(object->transform());
}

engine::Routine Chip::DestroyChipFunction() {
    co_return;
}

bool Chip::StandsOnExit(bool mustRest) const {
    const GameMain* game = GameMain::main.get();
    const AnimationAssistant* animation = AnimationAssistant::main.get();
    const Slot* slot = HolderCell();
    if (destroing || (mustRest && move) || !slot || !game || !game->isPlaying) return false;
    // With mustRest false, a piece still on its way counts as well, because its holder is the cell
    // it is heading for.
    return !(animation && animation->Swaping()) && slot->bringDownEndSlot;
}

void Chip::PlayIdleTriggers(const std::shared_ptr<AnimationProperty>& prop) {
    engine::Animator* a = aniController.get();
    if (!a) return;
    a->SetTrigger(AnimationController::IdleAnimationName);
    // A looping animation gets no stop timer, and neither does a call without a property.
    if (prop && !prop->isLoop) StartRoutine(StopIdleAfter(this, prop->time));
}

engine::Routine Chip::StopIdleAfter(engine::Ref<Chip> chip, float seconds) {
    co_await engine::Seconds{seconds};
    if (Chip* c = chip.get(); c && c->aniController)
        c->aniController->SetTrigger(AnimationController::IdleStopAnimationName);
}

void Chip::CrushOwnCellForObstacles(int x, int y, ScoreType scoreType) {
    if (BoardManager* board = BoardManager::main.get())
        board->SlotCrush(x, y, false, scoreType, false, 0, -1, Side::Null, false, -1);
}

void Chip::ShowCrushEffect(engine::GameObject* effect, float seconds) {
    if (!effect) return;
    // The effect is placed at the piece but not attached to it, so it can play on after the piece
    // has gone back to its pool.
    effect->transform()->SetPosition(transform()->position());
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(effect->transform(), seconds);
}

void Chip::CarryMakeEffect(engine::GameObject* effect, float lockTime, float holdTime) {
    // Remembered so that OnDespawned can return the effect if the piece leaves before
    // MakeEffectRoutine ends.
    makeEffect_ = effect;
    if (effect) {
        effect->transform()->SetParent(transform());
        effect->transform()->SetLocalPosition(engine::Vector3::zero());
        effect->transform()->SetLocalScale(engine::Vector3::one());
    }
    SetCanMove(false);
    StartRoutine(MakeEffectRoutine(effect, lockTime, holdTime));
}

engine::Routine Chip::MakeEffectRoutine(engine::Ref<engine::GameObject> effect, float lockTime, float holdTime) {
    if (lockTime > 0) co_await engine::Seconds{lockTime};
    SetCanMove(true);
    // holdTime covers the whole effect and must not be shorter than lockTime. With a lock of 0.2 s
    // and a hold of 0.58 s, the piece is locked for 0.2 s and the effect stays another 0.38 s.
    co_await engine::Seconds{holdTime - lockTime};
    DespawnToBlocks(effect.get());
    // Ends the hiding begun by ShowCreateEffect, except for a piece that is already on its way
    // out.
    if (!destroing) QbUtils::EnableAllSpriteRenderer(gameObject());
}

// Leaves the piece invisible. An override has to start CarryMakeEffect, as CandyChip does, for the
// renderers to come back when the effect ends.
void Chip::ShowCreateEffect() {
    transform()->SetLocalScale(baseScale);
    QbUtils::DisableAllSpriteRenderer(gameObject());
}

void Chip::OnClick() {
    engine::Animator* a = aniController.get();
    if (!a || isPlayingClickAnimation) return;
    if (PopupManager::Instance() && PopupManager::Instance()->CurrentPopup) return;
    a->SetTrigger("setClick");
    // Further clicks are ignored while this is set; OnSpawned also clears it, so a reused piece
    // starts clickable.
    isPlayingClickAnimation = true;
    if (GameMain* game = GameMain::main.get()) {
        game->EventCounter();
        game->shuffleOrder += 1;
    }
    Invoke(EndOfClickAnimationMethodName, 0.5f);
    SoundSFX::Play(SFXIndex::ClickBlock);
}

// ---- hint animations -----------------------------------------------------------------------

namespace {
bool EventMoved(int eventCount) {
    const GameMain* game = GameMain::main.get();
    // A missing GameMain counts as moved, so the hint loops end instead of waiting forever.
    return !game || game->eventCount != eventCount;
}
}  // namespace

void Chip::Flashing(int eventCount) {
    engine::Timing::RunCoroutine(FlashingRoutine(this, eventCount));
}

engine::Routine Chip::FlashingRoutine(engine::Ref<Chip> chip, int eventCount) {
    Chip* c = chip.get();
    if (!c || !c->aniController) co_return;
    c->aniController->SetBool("isHint", true);
    while (!EventMoved(eventCount)) co_await engine::NextFrame{};
    if (Chip* still = chip.get(); still && still->aniController) still->aniController->SetBool("isHint", false);
}

void Chip::LookAtMe(int eventCount) {
    engine::Timing::RunCoroutine(LookAtMeRoutine(this, eventCount));
}

engine::Routine Chip::LookAtMeRoutine(engine::Ref<Chip> chip, int eventCount) {
    Chip* c = chip.get();
    if (!c) co_return;
    engine::Transform* t = c->transform();
    // The starting scale and rotation are saved because the sequence can be killed at any moment,
    // for example at scale 1.3 and 15 degrees, and has to be undone then.
    const engine::Vector3 scale = t->localScale();
    const float rotation = t->localRotationZ();
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DOScale(t, engine::Vector3(1.3f, 1.3f, 1.3f), 0.3f));
    sequence->Append(engine::TransformTweens::DOLocalRotate(t, -15, 0.1f));
    // Eight Yoyo passes are an even number, so the piece ends at -15 degrees, from where the next
    // step turns it back to 0. The whole sequence takes 0.3 + 0.1 + 1.6 + 0.1 + 0.3 = 2.4 s.
    sequence->Append(engine::TransformTweens::DOLocalRotate(t, 15, 0.2f)->SetLoops(8, engine::LoopType::Yoyo));
    sequence->Append(engine::TransformTweens::DOLocalRotate(t, 0, 0.1f));
    sequence->Append(engine::TransformTweens::DOScale(t, scale, 0.3f));
    while (!EventMoved(eventCount)) co_await engine::NextFrame{};
    sequence->Kill();
    if (Chip* still = chip.get()) {
        still->transform()->SetLocalScale(scale);
        still->transform()->SetLocalRotationZ(rotation);
    }
}

void Chip::CloseToYou(int eventCount, engine::Vector3 dir) {
    StartRoutine(CloseToYouRoutine(eventCount, dir));
}

engine::Routine Chip::CloseToYouRoutine(int eventCount, engine::Vector3 dir) {
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale();
    const float rotation = t->localRotationZ();
    const engine::Vector3 p = t->localPosition();
    // Stays set until the event count moves, even when the animation has finished long before.
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = true;
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DOScale(t, 1.3f, 0.3f));
    // Six passes of 0.5 s take 3 s, and the even number brings the piece back to p.
    sequence->Append(
        engine::TransformTweens::DOLocalMove(t, p + dir * 14.0f, 0.5f)->SetLoops(6, engine::LoopType::Yoyo));
    sequence->Append(engine::TransformTweens::DOScale(t, scale, 0.3f));
    while (!EventMoved(eventCount)) co_await engine::NextFrame{};
    sequence->Kill();
    if (GameMain* game = GameMain::main.get()) game->isLockDrop = false;
    t->SetLocalScale(scale);
    t->SetLocalRotationZ(rotation);
}

// ---- fall ----------------------------------------------------------------------------------

void Chip::Update() {
    // The fall goes first, so the sleep check below judges this frame's position and movement.
    FallStep();
    if (isMuteki) {
        // The time only runs while matching is not allowed. As soon as CanIMatch holds, the state
        // ends, even if little of mutekiSetTime has passed.
        if (mutekiDurationTime < mutekiSetTime && !GameMain::CanIMatch())
            mutekiDurationTime += engine::Time::deltaTime();
        else {
            isMuteki = false;
            MatchRunGrid::PiecesChanged();
        }
    }
    SleepIfSettled();
}

void Chip::SetCanMove(bool value) {
    canMove = value;
    MatchRunGrid::PiecesChanged();
    // The cells around may now have a piece to pull down, or one they can no longer move, so their
    // gravity has to look again.
    if (SlotForChip* holder = parentSlot.get()) SlotGravity::WakeAround(holder->slot.get());
}

void Chip::SleepIfSettled() {
    // Sleeping needs full rest on the holder: no impulse, no movement, no running timer. A piece
    // still travelling has to stay awake, since Update is what moves it.
    if (!SleepsWhenSettled() || isMuteki || move || impulse.sqrMagnitude() >= kRestEpsilon ||
        moveVector != engine::Vector3::zero())
        return;
    SlotForChip* holder = parentSlot.get();
    if (!holder || (transform()->position() - holder->transform()->position()).sqrMagnitude() >= kRestEpsilon) return;
    // From here the fall step only finds the piece at rest and not moving: it changes nothing.
    SleepUpdates();
    // A change to either transform can part the piece from its cell, so both are watched while it
    // sleeps.
    transform()->NotifyOnChange(this);
    holder->transform()->NotifyOnChange(this);
}

// Moves the piece in one of two ways. An impulse swings it around a fixed anchor until it settles;
// otherwise it travels towards its holder with growing speed. The impulse comes first and returns
// early, so it also works while gravity is blocked or canMove is false.
void Chip::FallStep() {
    if (destroing || isCombineBomb) return;
    GameMain* game = GameMain::main.get();
    if (!game || (!game->isPlaying && !game->isGameResult) || game->doingStartCameraTween) return;
    engine::Transform* t = transform();
    const float dt = engine::Time::deltaTime();
    SlotForChip* holder = parentSlot.get();

    if (impulse.sqrMagnitude() >= kRestEpsilon && (impulsParent.z != -1 || holder)) {
        // A z of -1 marks that no anchor is set. The first step takes the holder's position as
        // anchor and raises the gravity count, unless the piece was already counted as moving.
        if (impulsParent.z == -1) {
            if (!move) ++game->gravity;
            move = true;
            StopBounceEffect();
            impulsParent = holder->transform()->position();
        }
        const engine::Vector3 anchor = impulsParent;
        engine::Vector3 position = t->position();
        // A damped spring. With dt 0.02, the piece on its anchor and an impulse of 5, the position
        // moves to 0.1 and is pulled back to 0.098, while the impulse drops to 4.9, then 4.802,
        // and after damping by 0.88 to about 4.23.
        position += impulse * dt;
        position += (anchor - position) * dt;
        impulse -= impulse * dt;
        impulse -= position - anchor;
        impulse *= 1 - 6 * dt;
        // The piece must be both near and slow, or it would stop while swinging through the
        // anchor. At dt 0.02 that means within 0.04 units and an impulse below 2.
        if (engine::Vector3::Distance(position, anchor) < 2 * dt && impulse.magnitude() < 2) {
            impulse = engine::Vector3::zero();
            position = anchor;
            impulsParent.z = -1;
            if (move) --game->gravity;
            move = false;
            t->SetLocalScale(baseScale);
        }
        t->SetPosition(position);
        return;
    }

    if (!GameMain::CanIGravity() || !canMove) return;
    moveVector = engine::Vector3::zero();
    // A piece without a holder lands where it is. Landing does nothing unless the piece was
    // moving, so this is cheap for a resting one.
    if (!holder || (t->position() - holder->transform()->position()).sqrMagnitude() < kRestEpsilon) {
        Landing();
        return;
    }
    engine::Vector3 slotPosition = holder->transform()->position();
    // Starts a new fall and counts it once. A freshly spawned piece skips this, because OnSpawned
    // has already set move and raised the count.
    if (!move && engine::Vector3::Distance(t->position(), slotPosition) > 0.1f) {
        move = true;
        velocity = 2;
        t->SetLocalScale(dropScale);
        ++game->gravity;
    }
    velocity = std::min(velocity + acceleration * dt, velocityLimit);
    lastPosition = t->position();
    zVector = lastPosition;
    // An axis closer to the cell than one step snaps onto it, which prevents overshooting. At
    // velocity 5 and dt 0.02 the step is 0.1, so a piece 0.06 away lands exactly.
    const float step = velocity * dt;
    if (std::abs(zVector.x - slotPosition.x) < step) zVector.x = slotPosition.x;
    if (std::abs(zVector.y - slotPosition.y) < step) zVector.y = slotPosition.y;
    t->SetPosition(zVector);

    if ((zVector - slotPosition).sqrMagnitude() < kRestEpsilon) {
        Slot* slot = holder->slot.get();
        // On reaching the cell, its gravity may hand the piece to another holder, so parentSlot is
        // read again afterwards.
        if (SlotGravity* gravity = slot ? slot->slotGravity.get() : nullptr) gravity->GravityReaction();
        SlotForChip* now = parentSlot.get();
        // With a new holder, the snap is undone and this frame's movement is spent on the way to
        // the next cell, so the piece passes through without stopping.
        if (now && (t->position() - now->transform()->position()).sqrMagnitude() >= kRestEpsilon)
            t->SetPosition(lastPosition);
        holder = now;
        if (holder) slotPosition = holder->transform()->position();
    }

    const engine::Vector3 position = t->position();
    // Only the signs matter, since the vector is normalized: a fall along one axis runs at full
    // velocity, while a diagonal one at velocity 4 moves about 2.83 on each axis. On the cell
    // itself the vector is zero, and the next step lands the piece.
    engine::Vector3 direction;
    if (position.x < slotPosition.x)
        direction.x = 10;
    else if (position.x > slotPosition.x)
        direction.x = -10;
    if (position.y < slotPosition.y)
        direction.y = 10;
    else if (position.y > slotPosition.y)
        direction.y = -10;
    moveVector = direction.normalized() * velocity;
    t->SetPosition(position + moveVector * dt);
}

void Chip::Landing() {
    // The guard ensures that a fall lowers the gravity count only once.
    if (!move) return;
    move = false;
    transform()->SetLocalScale(baseScale);
    velocity = 0;
    if (GameMain* game = GameMain::main.get()) --game->gravity;
    SetBoundEffect();
}

void Chip::SetBoundEffect() {
    engine::Animator* a = aniController.get();
    // A bounce already playing is not triggered again, but the drop sound below plays either way.
    if (a && !isBouncePlaying && gameObject()->activeInHierarchy()) {
        if (!IsCombinationEffect()) a->SetTrigger("setBounce");
        engine::Timing::RunCoroutine(ClearBounceAfterTime(this));
        isBouncePlaying = true;
    }
    if (GameMain* game = GameMain::main.get()) game->PlaySoundBlockDrop();
}

bool Chip::StopBounceEffect() {
    if (!aniController || !isBouncePlaying) return false;
    engine::Timing::RunCoroutine(ClearBounceAfterTime(this));
    isBouncePlaying = false;
    return true;
}

engine::Routine Chip::ClearBounceAfterTime(engine::Ref<Chip> chip) {
    co_await engine::Seconds{GameMain::BounceTweenTime};
    if (Chip* c = chip.get()) c->isBouncePlaying = false;
}

// ---- pool ----------------------------------------------------------------------------------

void Chip::OnSpawned(engine::SpawnPool*) {
    // The piece may have gone to sleep during its previous use.
    WakeUp();
    movementID = 0;
    isMatching = false;
    velocity = 1;
    // A spawned piece counts as moving from the start and is matched by the increment of gravity
    // below; Landing or OnDespawned takes it back.
    move = true;
    SetCanMove(true);
    transform()->SetLocalScale(engine::Vector3::one());
    destroing = isBouncePlaying = isCandyMix = isCombineBomb = isPlayingClickAnimation = isLockOnCrowMove = false;
    MatchRunGrid::PiecesChanged();
    targetAttakMagicCrow.reset();
    impulse = engine::Vector3::zero();
    if (GameMain* game = GameMain::main.get()) ++game->gravity;
    if (engine::Transform* body = baseBlockAnimatedObject.get()) body->SetLocalPosition(engine::Vector3::zero());
    // The previous use may have ended while the creation effect still hid the renderers.
    QbUtils::EnableAllSpriteRenderer(gameObject());
}

void Chip::OnDestroy() {
    MatchRunGrid::PiecesChanged();
}

void Chip::OnDespawned(engine::SpawnPool*) {
    MatchRunGrid::PiecesChanged();
    // A piece back in the pool belongs to no cell: a stale link would make its next holder
    // clear a cell of the next board's chip grid.
    ParentRemove();
    // The effect is attached to the piece, so it must go back to the pool separately when the
    // piece leaves early.
    DespawnToBlocks(makeEffect_.get());
    makeEffect_.reset();
    StopBounceEffect();
    if (isMatching) SetIsMatching(false);
    // A piece removed in mid-fall never reaches Landing. Without this the gravity count would stay
    // above zero, and IsMatchableIn could no longer take its shortcut for a resting board.
    if (move) {
        if (GameMain* game = GameMain::main.get()) --game->gravity;
        move = false;
    }
    transform()->SetLocalScale(baseScale);
    // OnSpawned does not reset colours, so a tint left here would show on the next use.
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->SetColor(engine::Color::white());
    if (engine::Transform* body = baseBlockAnimatedObject.get()) body->SetLocalPosition(engine::Vector3::zero());
}
