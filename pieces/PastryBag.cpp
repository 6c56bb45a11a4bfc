/*
 * Runs an obstacle that counts turns and then throws chocolate, jailing a random plain piece.
 * ShotChocolate is the turn step; hits stun the bag through BlockCrush, and the hammer crushes it
 * for good through CrushByBooster. These routines overlap, so they work through shared state:
 * `isStunned` costs the next turn, `stunShown_` tells whether the stun is on display, and
 * `isCrushed` ends the shooting. While `shotCoroutine` is set, a stun or crush only raises its
 * flag, and the shot plays out.
 */
#include "pieces/PastryBag.h"

#include <vector>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/animation/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "pieces/Chip.h"
#include "pieces/ChocolateJail.h"
#include "pieces/ObstacleEffect.h"
#include "play/BoosterMagicHammer.h"
#include "play/GameMain.h"

namespace {
using K = SpawnStringEffectType;
// Each time serves both as the effect's life and as the wait for what follows it, so the two stay
// in step.
constexpr float kStunEndTime = 0.15f;
constexpr float kStunStartTime = 0.583f;
constexpr float kDamagedTime = 0.833f;

// Whether a shot may jail the piece of a cell: no obstacle, and in the model no jail or slime,
// no rail, no tunnel and no generator.
bool Jailable(const MapBoardData& model, const Slot& cell) {
    const int x = cell.x, y = cell.y;
    const IBlockType kind = model.blocks[x][y];
    if (cell.GetBlock() || kind == IBlockType::ChocolateJail || kind == IBlockType::GreenSlime ||
        kind == IBlockType::GreenSlimeChild)
        return false;
    if (model.rail[x][y] || model.tunnel[x][y] != 0) return false;
    const BoardPosition at(x, y);
    return !model.dicGeneratorDropBlock.contains(at) && !model.dicGeneratorSpecialDropBlock.contains(at);
}
}  // namespace

void PastryBag::Initialize() {
    // The offset is added to the current position, so a second call would shift the bag again.
    transform()->SetPosition(transform()->position() + PosOffset);
    StopSlotGravity();
    aniType = IdleAnimationType::PastryBag;
    if (makeTurnCount < 0) {
        const Slot* s = slot.get();
        engine::Debug::LogWarning(engine::Format("pastry bag turn count {0} below 0 at {1}x{2}: counted as 0",
                                                 makeTurnCount, s ? s->x : -1, s ? s->y : -1));
        makeTurnCount = 0;
    }
}

void PastryBag::BlockCrush(int, int) {
    Crush();
    // The hammer has its own path in CrushByBooster, so a hit made while it is in use does not
    // stun.
    if (BoosterMagicHammer::isMagicHammerUsing || isStunned || isCrushed) return;
    StartRoutine(StunRoutine());
}

void PastryBag::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>&) {
    if (engine::Animator* a = animator.get()) a->SetTrigger("SetIdle");
}

void PastryBag::CrushByBooster(Booster::BoosterType boosterType) {
    if (boosterType == Booster::BoosterType::Hammer) StartRoutine(HammerCrushRoutine());
}

engine::Vector3 PastryBag::EffectPosition() const {
    return transform()->position() + effectPosOffset;
}

void PastryBag::ShowSprites(bool show) {
    if (show)
        QbUtils::EnableAllSpriteRenderer(gameObject());
    else
        QbUtils::DisableAllSpriteRenderer(gameObject());
}

// Clearing `stunShown_` first also stops a StunRoutine still in its opening wait from starting the
// loop effect afterwards. The sprites come back after the closing effect, unless the bag was
// crushed or stunned again in between.
void PastryBag::EndStunShow() {
    stunShown_ = false;
    ObstacleEffect::Return(mObjCrushedEffect.get());
    mObjCrushedEffect.reset();
    ObstacleEffect::Effect(K::PastryBagStunEnd, EffectPosition(), kStunEndTime);
    Invoke(
        [this] {
            if (!isCrushed && !stunShown_) ShowSprites(true);
        },
        kStunEndTime);
}

engine::Routine PastryBag::ShotChocolate() {
    if (isCrushed) co_return;
    // A stunned turn is used up without counting. The display stays on through it and is closed by
    // the next turn that is not stunned.
    if (isStunned) {
        isStunned = false;
        co_return;
    }
    if (stunShown_) EndStunShow();
    const int c = currentTurnCount;
    currentTurnCount = c + 1;
    // With makeTurnCount 2, two turns only count and the third shoots; with 0 every counted turn
    // shoots.
    if (c < makeTurnCount) co_return;
    currentTurnCount = 0;
    shotCoroutine = StartRoutine(DoShotChocolate());
    co_await shotCoroutine;
    shotCoroutine = {};
}

engine::Routine PastryBag::DoShotChocolate() {
    BoardManager* board = BoardManager::main.get();
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!board || !board->boardData || !catalogue || !catalogue->Contains("ChocolateJail")) co_return;
    std::vector<engine::Ref<Slot>> candidates;
    for (int x = 0; x < board->boardData->width; ++x)
        for (int y = 0; y < board->boardData->height; ++y) {
            Slot* cell = board->GetSlot(x, y);
            const Chip* chip = cell ? cell->GetChip() : nullptr;
            if (chip && chip->chipType == ChipType::SimpleChip && !chip->destroing &&
                Jailable(*board->boardData, *cell))
                candidates.emplace_back(cell);
        }
    // The early exits all come before the game is locked, so none of them has to unlock it.
    if (candidates.empty()) co_return;
    QbUtils::Shuffle(candidates);
    engine::Ref<Slot> target = candidates.front();
    Slot* cell = target.get();
    const engine::Vector3 at = cell->transform()->position();
    engine::Ref<ChocolateJail> jail;
    if (engine::GameObject* go = catalogue->GetItem("ChocolateJail", at)) {
        go->SetName(engine::Format("ChocolateJail_{0}x{1}", cell->x, cell->y));
        go->transform()->SetParent(cell->transform());
        if (ChocolateJail* made = go->GetComponent<ChocolateJail>()) {
            // The jail takes the cell at once but stays hidden until the drop has landed. Jailable
            // refuses a cell with a block, so another bag cannot pick this one meanwhile.
            cell->SetBlock(made);
            made->slot = cell;
            made->Initialize();
            QbUtils::DisableAllSpriteRenderer(go);
            jail = made;
        } else {
            engine::Object::Destroy(go);
        }
    }

    GameMain* game = GameMain::main.get();
    // Play and drops stay locked through all the waits below, 0.567 + 1.08 + 0.02 + 1.083 = 2.75
    // s, and are released near the end of the routine.
    if (game) {
        game->isPlaying = false;
        game->isLockDrop = true;
    }
    ShowSprites(false);
    ObstacleEffect::Effect(K::PastryBagAction, EffectPosition(), 1.667f);
    SoundSFX::Play(SFXIndex::PastryBagAction, false, 0.416f);
    co_await engine::Seconds{0.567f};

    engine::GameObject* drop = SpawnStringEffect::GetSpawnEffectObject(K::ThrowingChocolateDrop);
    // The values go in as parameters, which the coroutine copies into its own frame; captures
    // would die with the temporary lambda. The flight takes about 1 s, a little less than the 1.08
    // s waited below.
    StartRoutine([](engine::Ref<engine::GameObject> d, engine::Vector3 from, engine::Vector3 to) -> engine::Routine {
        co_await ObstacleEffect::FlyArc(d ? d->transform() : nullptr, from, to);
        if (engine::GameObject* landed = d.get()) ObstacleEffect::ReturnAfter(landed, 0.5f);
    }(drop, transform()->position(), at));
    co_await engine::Seconds{1.08f};

    ShowSprites(true);
    co_await engine::Seconds{0.02f};
    ObstacleEffect::Effect(K::ChocolateJailMake, at + engine::Vector3(0, -34, -1), 1.083f);
    SoundSFX::Play(SFXIndex::PastryBagChocolateJailCreate, false, 0.333f);
    co_await engine::Seconds{1.083f};

    // The jail may have gone during the waits, so it is reached through its Ref.
    if (ChocolateJail* made = jail.get()) QbUtils::EnableAllSpriteRenderer(made->gameObject());
    if ((game = GameMain::main.get())) {
        game->isLockDrop = false;
        game->isPlaying = true;
    }
    SlotGravity::Reshading();
    // A hammer hit during the shot only set the flag, so its crush is played now. The handle is
    // cleared first, or HammerCrushRoutine would return at its own check.
    if (isCrushed) {
        shotCoroutine = {};
        StartRoutine(HammerCrushRoutine());
    }
}

engine::Routine PastryBag::StunRoutine() {
    isStunned = true;
    // A hit during a shot, or while the stun is still on display, costs the next turn without
    // starting a new display.
    if (shotCoroutine || stunShown_) co_return;
    stunShown_ = true;
    ShowSprites(false);
    ObstacleEffect::Effect(K::PastryBagStunStart, EffectPosition(), kStunStartTime);
    SoundSFX::Play(SFXIndex::PastryBagStun);
    co_await engine::Seconds{kStunStartTime};
    // With a time of 0 the loop effect stays out until EndStunShow returns it.
    if (stunShown_ && !isCrushed) mObjCrushedEffect = ObstacleEffect::Effect(K::PastryBagStunLoop, EffectPosition(), 0);
}

engine::Routine PastryBag::HammerCrushRoutine() {
    isCrushed = true;
    // The shot in progress starts this routine again when it ends.
    if (shotCoroutine) co_return;
    if (stunShown_) EndStunShow();
    ShowSprites(false);
    ObstacleEffect::EffectOn(K::PastryBagDamaged, gameObject(), EffectPosition(), kDamagedTime);
    co_await engine::Seconds{kDamagedTime};
    // The sprites stay hidden from here on; this effect, a child of the bag with no timed return,
    // stands in for them.
    objCrushedEffect = ObstacleEffect::EffectOn(K::PastryBagCrushed, gameObject(), EffectPosition(), 0);
}
