/*
 * Runs the slime as a set of timed routines steered by three flags. Each Breeding call searches
 * the brood for cells to grow into, plays the growth from a neighbouring slime and puts one child
 * into the chosen cell. A hit stuns the parent and cancels one breeding; the hammer ends breeding
 * for good. The routines overlap, so each checks isCrushed or stunned_ again after a wait before
 * it touches the sprites or effects.
 */
#include "pieces/GreenSlimeParent.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Format.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "pieces/GreenSlimeChild.h"
#include "pieces/ObstacleEffect.h"
#include "play/BoosterMagicHammer.h"
#include "play/GameMain.h"

namespace {
using K = SpawnStringEffectType;
// Each of these times is both the length given to an effect and the wait beside it, so the sprites
// change as the effect ends.
constexpr float kStunEndTime = 0.333f;
constexpr float kStunStartTime = 0.167f;
constexpr float kBreedShowTime = 1.217f;
constexpr float kDeathStartTime = 0.417f;
// Draws of a side that may find the member of the slime the growth comes from.
constexpr int kSourceTries = 150;

bool IsSlime(const BlockInterface* block) {
    return block && (block->blockType == IBlockType::GreenSlime || block->blockType == IBlockType::GreenSlimeChild);
}
}  // namespace

void GreenSlimeParent::Initialize() {
    StopSlotGravity();
    listSimeChild.clear();
}

void GreenSlimeParent::BlockCrush(int, int) {
    // The magic hammer kills through CrushByBooster, so its hit must not start a stun here as
    // well.
    if (BoosterMagicHammer::isMagicHammerUsing || isCrushed || isEffecting) return;
    StartRoutine(StunRoutine());
}

void GreenSlimeParent::Breeding() {
    StartRoutine(BreedingRoutine());
}

void GreenSlimeParent::CrushByBooster(Booster::BoosterType boosterType) {
    if (boosterType == Booster::BoosterType::Hammer) StartRoutine(HammerCrushRoutine());
}

void GreenSlimeParent::ShowSprites(bool show) {
    if (show)
        QbUtils::EnableAllSpriteRenderer(gameObject());
    else
        QbUtils::DisableAllSpriteRenderer(gameObject());
}

void GreenSlimeParent::EndStun() {
    stunned_ = false;
    ObstacleEffect::Return(objCrushedEffect.get());
    objCrushedEffect.reset();
    ObstacleEffect::Effect(K::GreenSlimeParentStunEnd, transform()->position(), kStunEndTime);
    Invoke(
        [this] {
            // Within the 0.333 s the slime may have been killed or stunned again, and then its
            // sprites must stay hidden.
            if (!isCrushed && !stunned_) ShowSprites(true);
        },
        kStunEndTime);
}

void GreenSlimeParent::FindAvailableSlot(Slot* baseSlot) {
    const BoardManager* board = BoardManager::main.get();
    if (!board || !baseSlot) return;
    for (Side side : QbUtils::straightSides) {
        Slot* near = board->GetNearSlot(baseSlot->x, baseSlot->y, side);
        if (!near) continue;
        const BlockInterface* block = near->GetBlock();
        // A free cell has a piece and no block; an empty cell does not count. One that touches two
        // slimes is listed twice, which doubles its chance of coming first after the shuffle.
        if (!block && near->GetChip()) {
            availableSlot.emplace_back(near);
        } else if (block && block->blockType == IBlockType::GreenSlimeChild &&
                   std::find(searchedSlot.begin(), searchedSlot.end(), engine::Ref<Slot>(near)) == searchedSlot.end()) {
            // Marked before the recursion: two children side by side would otherwise search each
            // other without end.
            searchedSlot.emplace_back(near);
            FindAvailableSlot(near);
        }
    }
}

engine::Routine GreenSlimeParent::BreedingRoutine() {
    if (isCrushed) co_return;
    // A skipped call only restores the flag. A stunned slime therefore stays stunned through this
    // call, and the following one ends the stun and breeds.
    if (!CanBreeding) {
        CanBreeding = true;
        co_return;
    }
    if (stunned_) EndStun();
    GameMain* game = GameMain::main.get();
    if (!game) co_return;
    game->BreedingStarted();
    availableSlot.clear();
    searchedSlot.clear();
    FindAvailableSlot(slot.get());
    QbUtils::Shuffle(availableSlot);
    if (availableSlot.empty()) {
        // From BreedingStarted on, each way out has to call BreedingEnded, also when no cell is
        // free.
        game->BreedingEnded();
        co_return;
    }
    StartRoutine(BreedingShow());
    co_await engine::Seconds{0.5f};

    engine::Ref<Slot> target = availableSlot.front();
    SoundSFX::PlayCapDelay(this, 0.3f, SFXIndex::GreenSlimeMake);
    const BoardManager* board = BoardManager::main.get();
    engine::Ref<BlockInterface> source;
    int r = 0;
    // Draws sides at random until one leads to a slime, so that several neighbours share the
    // chance. With one slime beside the target, a draw misses it three times in four, and 150
    // misses in a row are practically impossible. If none is found, the child still appears, just
    // without the growth effect.
    for (int i = 0; i < kSourceTries && board && target; ++i) {
        r = engine::Random::Range(0, 4);
        const Side side = QbUtils::straightSides[static_cast<std::size_t>(r)];
        // The neighbour is looked up on the mirrored side, so the drawn side is the direction of
        // growth from the slime into the target.
        const Slot* n = board->GetNearSlot(target->x, target->y, QbUtils::MirrorSide(side));
        if (n && IsSlime(n->GetBlock())) {
            source = n->GetBlock();
            break;
        }
    }
    if (BlockInterface* from = source.get()) {
        const engine::Vector3 at = from->transform()->position();
        const bool child = from->blockType == IBlockType::GreenSlimeChild;
        if (child) {
            QbUtils::DisableAllSpriteRenderer(from->gameObject());
            // The number r picks the effect's direction, so the four effect values must follow
            // each other in the order of straightSides. The parent needs no start effect, as
            // BreedingShow already animates it.
            ObstacleEffect::Effect(static_cast<K>(static_cast<int>(K::GreenSlimeBreedingStartT) + r), at, 0.667f);
        }
        ObstacleEffect::Effect(static_cast<K>(static_cast<int>(K::GreenSlimeBreedingEndT) + r), at, 0.833f);
        co_await engine::Seconds{0.667f};
        if (child)
            if (BlockInterface* still = source.get()) QbUtils::EnableAllSpriteRenderer(still->gameObject());
    }

    Slot* cell = target.get();
    ContentAssistant* catalogue = ContentAssistant::main.get();
    // The cell is tested again because it may have gone or received a block during the waits.
    if (cell && !cell->GetBlock() && catalogue && catalogue->Contains("Obstacle_Slime_idle")) {
        engine::GameObject* go = catalogue->GetItem("Obstacle_Slime_idle", cell->transform()->position());
        GreenSlimeChild* child = go ? go->GetComponent<GreenSlimeChild>() : nullptr;
        if (child) {
            go->SetName(engine::Format("GreenSlimeChild_{0}x{1}", cell->x, cell->y));
            go->transform()->SetParent(cell->transform());
            cell->SetBlock(child);
            // The slot has to be set before Initialize, which returns at once without one and
            // would leave the piece under the child free to fall.
            child->slot = cell;
            child->Initialize(this);
            listSimeChild.emplace_back(child);
        } else if (go) {
            engine::Object::Destroy(go);
        }
    }
    if ((game = GameMain::main.get())) game->BreedingEnded();
}

engine::Routine GreenSlimeParent::BreedingShow() {
    ShowSprites(false);
    SoundSFX::Play(SFXIndex::GreenSlimeParentBreed);
    ObstacleEffect::Effect(K::GreenSlimeParentBreed, transform()->position(), kBreedShowTime);
    co_await engine::Seconds{kBreedShowTime};
    if (isCrushed) co_return;
    if (!stunned_) ShowSprites(true);
    if (engine::Animator* a = animator.get(); a && a->HasState(0, IdleAnimationName)) a->Play(IdleAnimationName, -1, 0);
}

engine::Routine GreenSlimeParent::StunRoutine() {
    if (stunned_) co_return;
    stunned_ = true;
    CanBreeding = false;
    isEffecting = true;
    ShowSprites(false);
    SoundSFX::Play(SFXIndex::GreenSlimeParentHit);
    ObstacleEffect::Effect(K::GreenSlimeParentStunStart, transform()->position(), kStunStartTime);
    co_await engine::Seconds{kStunStartTime};
    SoundSFX::Play(SFXIndex::GreenSlimeParentStun);
    // A breeding or the hammer may have ended the stun during the wait; a loop started now would
    // have nobody to return it.
    if (stunned_)
        objCrushedEffect =
            ObstacleEffect::EffectOn(K::GreenSlimeParentStunLoop, gameObject(), transform()->position(), 0);
    isEffecting = false;
}

engine::Routine GreenSlimeParent::HammerCrushRoutine() {
    if (isCrushed) co_return;
    // Set before EndStun, whose delayed call would otherwise show the sprites of a dead slime
    // again.
    isCrushed = true;
    if (stunned_) EndStun();
    ShowSprites(false);
    SoundSFX::Play(SFXIndex::GreenSlimeParentHit);
    ObstacleEffect::EffectOn(K::GreenSlimeParentDeathStart, gameObject(), transform()->position(), kDeathStartTime);
    co_await engine::Seconds{kDeathStartTime};
    objDeathLoopEffect =
        ObstacleEffect::EffectOn(K::GreenSlimeParentDeathLoop, gameObject(), transform()->position(), 0);
}
