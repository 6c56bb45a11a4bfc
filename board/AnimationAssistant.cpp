/*
 * Moves pieces about the board, either over several frames in a routine or at once. A swap runs
 * through one routine that checks the move, opens the turn, slides the pieces and then sets off a
 * combination, keeps the exchange or plays it backwards. While it runs, swaping_ blocks a second
 * swap and the game's animate count is raised, and both have to be undone on each way out. Pieces
 * are held by Ref across waits and fetched again afterwards, because a piece can be gone by the
 * next frame.
 */
#include "board/AnimationAssistant.h"

#include <algorithm>
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/BombMixEffect.h"
#include "pieces/Chip.h"
#include "pieces/Lightning.h"
#include "play/GameMain.h"
#include "services/AppEventManager.h"
#include "services/AppEventTempBox.h"
#include "ui/PopupManager.h"

void AnimationAssistant::Awake() {
    main = this;
}

void AnimationAssistant::Start() {
    BombMixEffect::Initialize();
}

// Clears the shared reference only if it still names this object, so that an assistant which has
// since published itself is not dropped.
void AnimationAssistant::OnDestroy() {
    if (main.get() == this) main.reset();
}

// Only the playing state is checked here. The other refusals stand at the top of SwapRoutine,
// which then ends before it has changed anything.
void AnimationAssistant::SwapTwoItem(Chip* a, Chip* b, Side swapDirection) {
    const GameMain* game = GameMain::main.get();
    if (game && game->isPlaying) StartRoutine(SwapRoutine(a, b, swapDirection));
}

// A single rainbow bomb puts its id second, whichever piece was dragged, so the other piece's
// colour is the target. With two rainbow bombs, or no special case, the order is simply a, then b.
std::pair<int, int> AnimationAssistant::MixColors(const Chip& a, const Chip& b) {
    const bool rainbowA = a.chipType == ChipType::RainbowBomb, rainbowB = b.chipType == ChipType::RainbowBomb;
    if (rainbowA && !rainbowB) return {b.id, a.id};
    // With a candy chip and no rainbow bomb the higher id is the target: ids 2 and 4 give (4, 2)
    // in both drag directions.
    if (a.chipType == ChipType::CandyChip || b.chipType == ChipType::CandyChip)
        if (!rainbowA && !rainbowB) return {std::max(a.id, b.id), std::min(a.id, b.id)};
    return {a.id, b.id};
}

namespace {
// Draws one id and gives it to both pieces, so that they carry the same number. Without a game
// they keep their old ones.
void GiveFreshMovementId(Chip* a, Chip* b) {
    if (GameMain* game = GameMain::main.get()) {
        const int id = game->GetMovementID();
        a->movementID = id;
        b->movementID = id;
    }
}

// The first move of a level records whether it was the board's tutorial swap.
void MarkTutorialMove(const Slot* a, const Slot* b) {
    const GameMain* game = GameMain::main.get();
    const MapData* level = MapData::main.get();
    const BoardManager* board = BoardManager::main.get();
    // A move count still equal to the level's own means that no move has been spent. On later
    // moves the record is left untouched, so the first answer stands.
    if (!game || !level || !board || !board->boardData || game->moveCount != level->moveCount) return;
    AppEventTempBox& record = AppEventManager::m_TempBox;
    // Three outcomes: 0 remains when the board names no tutorial swap (a coordinate is -1), 1
    // means the named pair was swapped, and -1 means another pair was.
    record.didAreaTutorialPlay = 0;
    const MapBoardData& m = *board->boardData;
    if (m.tutorial1X == -1 || m.tutorial1Y == -1 || m.tutorial2X == -1 || m.tutorial2Y == -1) return;
    auto is = [](const Slot* s, int x, int y) { return s->x == x && s->y == y; };
    // The pair matches in either order, since the drag may start from either cell.
    const bool tutorial = (is(a, m.tutorial1X, m.tutorial1Y) && is(b, m.tutorial2X, m.tutorial2Y)) ||
                          (is(b, m.tutorial1X, m.tutorial1Y) && is(a, m.tutorial2X, m.tutorial2Y));
    record.didAreaTutorialPlay = tutorial ? 1 : -1;
}
}  // namespace

engine::Routine AnimationAssistant::SwapRoutine(engine::Ref<Chip> aRef, engine::Ref<Chip> bRef, Side swapDirection) {
    Chip* a = aRef.get();
    Chip* b = bRef.get();
    Slot* cellA = a ? a->HolderCell() : nullptr;
    Slot* cellB = b ? b->HolderCell() : nullptr;
    GameMain* game = GameMain::main.get();
    const BoardManager* board = BoardManager::main.get();
    // Each refusal from here to the popup check leaves before the turn starts and before swaping_
    // or animate is touched, so these exits have nothing to undo. New refusals belong in this
    // group.
    if (swaping_ || !a || !b || !cellA || !cellB || cellA->GetBlock() || cellB->GetBlock()) co_return;
    if (a->chipType == ChipType::MouseChip || b->chipType == ChipType::MouseChip) co_return;
    if (cellA->IsControlLock || cellB->IsControlLock || !board || !board->boardData || !game) co_return;
    if (!GameMain::CanIAnimate() || !MapData::main || game->moveCount < 1) co_return;
    if (PopupManager::Instance() && PopupManager::Instance()->IsOpenPopupNow()) co_return;

    MarkTutorialMove(cellA, cellB);
    game->EventCounter();
    game->TurnStart();
    // Decided before the animation, because it changes the motion too: in a combination only a
    // travels, while b stays in its cell.
    const bool mix = BombMixEffect::ContainsPair(a->chipType, b->chipType);
    int move = 0;
    // From here the board counts as animating. An exit below must lower the count and clear
    // swaping_, through release or by hand as the combination branch does; otherwise no further
    // swap would be accepted.
    ++game->animate;
    swaping_ = true;
    const engine::Vector3 posA = cellA->transform()->position();
    const engine::Vector3 posB = cellB->transform()->position();
    float progress = 0;
    // Cells in one column swap vertically, so the arc bulges along x; otherwise it bulges along y.
    const engine::Vector3 normal = cellA->x == cellB->x ? engine::Vector3(1, 0, 0) : engine::Vector3(0, 1, 0);
    SoundSFX::Play(SFXIndex::BlockSwap);

    // The pieces pass each other on an arc bulging sideways; sign -1 is the way back, on the
    // other side of the line. The arc runs on 3.14 rather than pi, so it closes a hair early.
    auto place = [&](float sign) {
        // Halfway, at 0.1 s of 0.2 s, t is 0.5 and s is about 1, so a piece is 0.2 units off the
        // straight line. The way back starts with progress at or past swapDuration, and the clamp
        // keeps t from going beyond the end cell.
        const float t = engine::Mathf::Clamp01(progress / swapDuration);
        const float s = std::sin(progress * 3.14f / swapDuration);
        if (Chip* pa = aRef.get())
            pa->transform()->SetPosition(engine::Vector3::Lerp(posA, posB, t) + normal * (sign * s * 0.2f));
        if (Chip* pb = bRef.get(); pb && !mix)
            pb->transform()->SetPosition(engine::Vector3::Lerp(posB, posA, t) - normal * (sign * s * 0.2f));
    };
    auto release = [this] {
        // The check for a positive count keeps it from going below zero if it was reset during the
        // animation.
        if (GameMain* g = GameMain::main.get(); g && g->animate > 0) --g->animate;
        swaping_ = false;
    };
    while (progress < swapDuration) {
        place(1);
        progress += engine::Time::deltaTime();
        co_await engine::NextFrame{};
    }
    // The raw pointers date from before the waits, so they are fetched again. If either piece has
    // gone, the swap is dropped.
    a = aRef.get();
    b = bRef.get();
    if (!a || !b) {
        release();
        co_return;
    }
    // The last drawn frame falls short of the end, so the pieces are put exactly on their cells.
    a->transform()->SetPosition(posB);
    if (!mix) b->transform()->SetPosition(posA);
    GiveFreshMovementId(a, b);

    if (mix) {
        // Ids, holders and kinds are all read before HideChip, as the pieces are not to be relied
        // on after it. The holders have not been exchanged: holderB is the cell that a was moved
        // onto.
        const auto [targetId, subId] = MixColors(*a, *b);
        SlotForChip* holderA = a->parentSlot.get();
        SlotForChip* holderB = b->parentSlot.get();
        const ChipType kindA = a->chipType, kindB = b->chipType;
        // Both marks are cleared by hand before Mix and TurnEnd, so this branch does not call
        // release.
        swaping_ = false;
        a->HideChip(true);
        b->HideChip(true);
        if (game->animate > 0) --game->animate;
        BombMixEffect::Mix(kindA, kindB, holderB, holderA, targetId, subId, swapDirection);
        game->TurnEnd(true);
        co_return;
    }

    // The two holders are kept in locals because the way back needs the original cells after the
    // pieces have changed places.
    SlotForChip* slotA = a->parentSlot.get();
    SlotForChip* slotB = b->parentSlot.get();
    if (!slotA || !slotB) {
        release();
        co_return;
    }
    a->swapDirection = SwapDiagonalType::None;
    b->swapDirection = SwapDiagonalType::None;
    slotB->SetChip(a);
    slotA->SetChip(b);
    move = 1;
    // The test runs with the pieces already exchanged, and a match at either cell is enough to
    // keep the swap.
    int lines = 0;
    for (const SlotForChip* holder : {slotA, slotB})
        if (const auto solution = holder->MatchAnaliz(false)) lines += solution->count + solution->boxCombinationCount;

    if (lines > 0 || forceSwap) {
        ++game->swapEvent;
    } else {
        SoundSFX::Play(SFXIndex::BlockMismatch);
        ++AppEventManager::m_TempBox.GameUnMatchedMoveBlockCount;
        // Progress counts down from where the way out ended, so the return takes about as long as
        // the way there.
        while (progress > 0) {
            place(-1);
            progress -= engine::Time::deltaTime();
            co_await engine::NextFrame{};
        }
        if ((a = aRef.get())) a->transform()->SetPosition(posA);
        if ((b = bRef.get())) b->transform()->SetPosition(posB);
        // The cells get their own pieces back, under a fresh shared id, only if both pieces
        // outlived the return.
        if (a && b) {
            GiveFreshMovementId(a, b);
            slotB->SetChip(b);
            slotA->SetChip(a);
        }
        move = 0;
    }
    // The game is looked up again after the waits. Only a kept swap on the player's turn ends the
    // turn here; one played back has set move to 0.
    if ((game = GameMain::main.get())) {
        game->firstChipGeneration = false;
        if (move >= 1 && game->CurrentTurn() == GameMain::VSTurn::Player) game->TurnEnd(false);
    }
    release();
}

// Exchanges two pieces with no animation, turn or match test. It does nothing for a missing or
// repeated piece, a piece without a holder, or a cell with a block. The holders are read first,
// because placing a piece changes where it belongs.
void AnimationAssistant::SwapTwoItemNow(Chip* a, Chip* b) {
    if (!a || !b || a == b) return;
    SlotForChip* holderA = a->parentSlot.get();
    SlotForChip* holderB = b->parentSlot.get();
    if (!holderA || !holderB) return;
    const Slot* slotA = holderA->slot.get();
    const Slot* slotB = holderB->slot.get();
    if ((slotA && slotA->GetBlock()) || (slotB && slotB->GetBlock())) return;
    GiveFreshMovementId(a, b);
    holderB->SetChip(a);
    holderA->SetChip(b);
}

void AnimationAssistant::ShakeChip(Chip* chip) {
    if (!chip) return;
    engine::Transform* t = chip->transform();
    auto sequence = engine::Tweens::Sequence();
    sequence->Append(engine::TransformTweens::DORotate(t, -10, 0.05f));
    // Seven yoyo passes are an odd number, so the swing ends at 10 degrees and the last tween
    // brings it to 0. The whole shake takes 0.05 + 7 * 0.06 + 0.05 = 0.52 s.
    sequence->Append(engine::TransformTweens::DORotate(t, 10, 0.06f)->SetLoops(7, engine::LoopType::Yoyo));
    sequence->Append(engine::TransformTweens::DORotate(t, 0, 0.05f));
    sequence->SetTarget(t);
}

void AnimationAssistant::TeleportChip(Chip* chip, Slot* target) {
    StartRoutine(TeleportRoutine(chip, target));
}

// Shrinks the piece, moves it if the target is free, and grows it back to its former scale. If the
// target is gone or taken, the piece reappears where it was.
engine::Routine AnimationAssistant::TeleportRoutine(engine::Ref<Chip> chipRef, engine::Ref<Slot> targetRef) {
    Chip* chip = chipRef.get();
    if (!chip || !chip->parentSlot) co_return;
    engine::Ref<engine::TrailRenderer> trail = chip->GetComponentInChildren<engine::TrailRenderer>();
    const float trailTime = trail ? trail->time() : 0.0f;
    // The trail is cut to zero length so that the jump draws no streak between the cells; its time
    // is restored after the move.
    if (engine::TrailRenderer* t = trail.get()) t->SetTime(0);
    const float baseScale = chip->transform()->localScale().x;
    float scale = baseScale;
    while (scale > 0) {
        co_await engine::NextFrame{};
        if (!(chip = chipRef.get())) co_return;
        // At 10 per second a piece of scale 1 shrinks away in about 0.1 s.
        scale -= 10 * engine::Time::deltaTime();
        chip->transform()->SetLocalScale({scale, scale, scale});
    }
    Slot* target = targetRef.get();
    // Checked after the shrinking rather than before it, because another piece may have filled the
    // target meanwhile.
    if (target && !target->GetChip() && chip->parentSlot) {
        const SlotForChip* holder = chip->parentSlot.get();
        const int id = chip->id;
        // Only ids 0 to 5 index the colour table; other pieces get a white bolt.
        const engine::Color color =
            id >= 0 && id <= 5 ? Chip::colors[static_cast<std::size_t>(id)] : engine::Color::white();
        Lightning* bolt = Lightning::CreateLightning(5, holder->transform(), target->transform(), color);
        engine::Ref<Lightning> boltRef = bolt;
        target->SetChip(chip);
        chip->transform()->SetPosition(target->transform()->position());
        co_await engine::NextFrame{};
        if (Lightning* b = boltRef.get()) b->end.reset();
    }
    co_await engine::NextFrame{};
    if (!(chip = chipRef.get())) co_return;
    if (engine::TrailRenderer* t = trail.get()) t->SetTime(trailTime);
    scale = 0.2f;
    chip->transform()->SetLocalScale({scale, scale, scale});
    while (scale < baseScale) {
        co_await engine::NextFrame{};
        if (!(chip = chipRef.get())) co_return;
        scale += 10 * engine::Time::deltaTime();
        chip->transform()->SetLocalScale({scale, scale, scale});
    }
    // The last step of the growth can overshoot, so the exact starting scale is set at the end.
    chip->transform()->SetLocalScale({baseScale, baseScale, baseScale});
}

// Pushes pieces away from the centre with a force that fades to zero at the radius. At half the
// radius k is 0.5, so the impulse is a quarter of offset * force. As the offset itself is zero at
// the centre, the push peaks at a third of the radius.
void AnimationAssistant::Explode(engine::Vector3 center, float radius, float force) {
    BoardManager* board = BoardManager::main.get();
    engine::GameObject* group = board ? board->slotGroup.get() : nullptr;
    // A radius of zero or less ends here, which also keeps the division below valid.
    if (!group || radius <= 0) return;
    for (Chip* chip : group->GetComponentsInChildren<Chip>()) {
        const engine::Vector3 offset = chip->transform()->position() - center;
        const float distance = offset.magnitude();
        if (distance > radius) continue;
        const float k = (radius - distance) / radius;
        chip->impulse += offset * force * k * k;
        chip->WakeUp();
    }
}
