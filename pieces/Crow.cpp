/*
 * Moves the crow by exchanging it with a neighbouring piece, and takes it off the board when hit.
 * MoveCrow starts DoMoveCrow, which picks a random cell from Neighbours and hands it to Hop.
 * During a hop or a removal the body is hidden and pooled effects stand in for it. Board links
 * change only after the slide has ended, so until then both cells still hold what they held
 * before.
 */
#include "pieces/Crow.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/SpriteTweens.h"
#include "engine/tween/TransformTweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"
#include "pieces/Chip.h"
#include "pieces/ObstacleEffect.h"
#include "play/GameMain.h"

namespace {
// How long the crow's hit effect shows before its removal object flies off.
constexpr float kRemoveTime = 0.583f;
// The move effect of a crow sets off a little after the piece starts to slide.
constexpr float kMoveEffectDelay = 0.0833f;

// Hop locks its piece for the whole slide, so a piece that one crow is already exchanging is
// refused to another.
bool FreeForCrow(const Chip& chip) {
    return !chip.isLockOnCrowMove;
}
}  // namespace

void Crow::Initialize() {
    StopSlotGravity();
    aniType = IdleAnimationType::Crow;
    eventCountBorn = CurrentEventCount();
}

void Crow::BlockCrush(int, int) {
    if (destroying || !TakeEvent(eventCountBorn)) return;
    // Set before the routine starts, because RemoveCrow waits for the hit effect and a second hit
    // in that time must not start it again.
    destroying = true;
    StartRoutine(RemoveCrow());
}

void Crow::PlayIdleAnimation(IdleAnimationType, const std::shared_ptr<AnimationProperty>& prop) {
    PlayCommonIdleAnimation(prop);
}

void Crow::MoveCrow() {
    StartRoutine(DoMoveCrow());
}

std::vector<Crow::Candidate> Crow::Neighbours(bool (*accepts)(const Chip&)) const {
    std::vector<Candidate> found;
    const Slot* own = slot.get();
    const BoardManager* board = BoardManager::main.get();
    if (!own || !board) return found;
    for (Side side : QbUtils::straightSides) {
        Slot* near = board->GetNearSlot(own->x, own->y, side);
        // The obstacle test comes first: a piece under a block is no candidate, even if the test
        // would accept it.
        const Chip* chip = near && !near->GetBlock() ? near->GetChip() : nullptr;
        if (chip && accepts(*chip)) found.push_back({near, side});
    }
    return found;
}

void Crow::Face(Side side) {
    // A hop up or down keeps the old facing, so after a move Left and then Top the crow still
    // looks Left.
    if (side == Side::Right || side == Side::Left) dir = side;
}

void Crow::ApplyFacing(float scale) {
    // Only x is mirrored: with scale 0.9, Left gives (0.9, 0.9, 0.9) and Right gives (-0.9, 0.9,
    // 0.9).
    if (engine::GameObject* body = ObjHide.get())
        body->transform()->SetLocalScale({dir == Side::Left ? scale : -scale, scale, scale});
}

void Crow::ShowBody(bool show) {
    if (engine::GameObject* body = ObjHide.get()) body->SetActive(show);
}

engine::Routine Crow::DoMoveCrow() {
    const std::vector<Candidate> candidates = Neighbours(FreeForCrow);
    // A crow with no free neighbour stays where it is for this step.
    if (candidates.empty()) co_return;
    // The upper bound has to be exclusive, since the result is used directly as an index: three
    // candidates give 0, 1 or 2.
    const Candidate target =
        candidates[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    co_await Hop(target, SpawnStringGamePlayingType::CrowMove, kMoveEffectDelay, 0.9f);
}

engine::Routine Crow::Hop(Candidate target, SpawnStringGamePlayingType effectKind, float effectDelay, float scale) {
    Face(target.side);
    ApplyFacing(scale);
    // Piece and cells are kept as Refs because they are used again after the wait, when any of
    // them may be gone.
    engine::Ref<Chip> piece = target.slot->GetChip();
    engine::Ref<Slot> to = target.slot;
    engine::Ref<Slot> from = slot;
    if (!piece || !from) co_return;
    piece->isLockOnCrowMove = true;
    ShowBody(false);
    SoundSFX::Play(SFXIndex::CrowMove);
    const float moving = GameMain::CrowMovingTime;
    // Both positions are read before anything slides; the piece heads for the crow's cell while
    // the effect heads for the piece's.
    const engine::Vector3 fromPosition = from->transform()->position();
    const engine::Vector3 toPosition = to->transform()->position();
    // The same mirroring as in ApplyFacing, so that the effect looks the way the hidden body did.
    const float flip = dir == Side::Left ? 1.0f : -1.0f;
    // The delay is taken off the flight time, so the effect sets off late but lands together with
    // the piece: 0.0833 s of waiting plus the rest of the moving time.
    if (engine::GameObject* effect = ObstacleEffect::Playing(effectKind, transform()->position(), {flip, 1, 1}, moving))
        engine::TransformTweens::DOMove(effect->transform(), toPosition, moving - effectDelay)
            ->SetEase(engine::Ease::Linear)
            ->SetDelay(effectDelay);
    engine::TransformTweens::DOMove(piece->transform(), fromPosition, moving)->SetEase(engine::Ease::Linear);
    co_await engine::Seconds{moving};

    Slot* oldSlot = from.get();
    Slot* newSlot = to.get();
    Chip* chip = piece.get();
    if (!oldSlot || !newSlot) co_return;
    // Whatever block the target cell has by now goes to the old cell. It must be read before the
    // crow is set as the new cell's block below.
    oldSlot->SetBlock(newSlot->GetBlock());
    if (chip) {
        oldSlot->SetChip(chip);
        // Puts the piece exactly on its new holder, whatever the slide left over.
        chip->transform()->SetPosition(oldSlot->transform()->position());
    }
    // The old cell takes over the target's gravity flag, which has to be copied before the new
    // cell is stopped for the crow.
    oldSlot->SetGravity(newSlot->gravity);
    newSlot->SetBlock(this);
    slot = newSlot;
    newSlot->SetGravity(false);
    transform()->SetPosition(newSlot->transform()->position());
    ShowBody(true);
    // Unlocked only after the exchange is complete, when the piece may be chosen by a crow again.
    if (chip) chip->isLockOnCrowMove = false;
}

engine::Routine Crow::RemoveCrow() {
    co_await Remove(CollectBlockType::Crow, SpawnStringGamePlayingType::CrowBeAttacked,
                    SpawnStringGamePlayingType::CrowRemove, true);
}

engine::Routine Crow::Remove(CollectBlockType goal, SpawnStringGamePlayingType hitKind,
                             SpawnStringGamePlayingType removeKind, bool hitSound) {
    // Leaves the list of crows before the first wait, so that a step going through that list no
    // longer finds a crow that is being removed.
    if (BoardManager* board = BoardManager::main.get()) std::erase(board->listCrowBlock, engine::Ref<Crow>(this));
    if (hitSound) SoundSFX::Play(SFXIndex::CrowHit);
    if (GameMain* game = GameMain::main.get()) game->PrevThrowCollectItem(goal);
    ShowBody(false);
    ObstacleEffect::Playing(hitKind, transform()->position(), engine::Vector3::one(), kRemoveTime);
    co_await engine::Seconds{kRemoveTime};

    // Fetched again, as the pointer used before the wait may no longer be valid.
    GameMain* game = GameMain::main.get();
    engine::GameObject* removal =
        ObstacleEffect::Playing(removeKind, transform()->position(), engine::Vector3::one(), 0);
    if (removal) {
        const auto renderers = removal->GetComponentsInChildren<engine::SpriteRenderer>(true);
        for (engine::SpriteRenderer* r : renderers) r->SetSortingLayerName("GameEffect");
        const int index = static_cast<int>(goal);
        // With a count of 0 for this goal the object fades while drifting up and left by 68 units
        // on each axis; otherwise it keeps its full look for the flight.
        if (game && game->countOfEachTargetCount[static_cast<std::size_t>(index)] == 0) {
            for (engine::SpriteRenderer* r : renderers) engine::SpriteTweens::DOFade(r, 0, kRemoveTime);
            engine::Transform* t = removal->transform();
            engine::TransformTweens::DOLocalMove(t, t->localPosition() + engine::Vector3(-68, 68, 0), kRemoveTime,
                                                 true);
            // Runs on the game and not on the crow, which leaves the board at the end of this same
            // step.
            game->StartRoutine(QbUtils::LookAtTarget(t, kRemoveTime));
            SoundSFX::Play(SFXIndex::CrowFlyShort);
        } else {
            SoundSFX::Play(SFXIndex::CrowFly);
        }
        if (game) game->ThrowCollectItem(removal, goal, 0.1f, GamePools::PoolGamePlaying());
    }
    RemoveFromBoard();
}
