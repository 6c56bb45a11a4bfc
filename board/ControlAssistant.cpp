/*
 * Turns pointer input into swaps, clicks and rolling candies. Update runs the input handler chosen
 * in Awake, which sends a new press to Press and a held pointer to Hold; CheckSwap then measures
 * the drag from pressPoint and acts through OnClick, Swap or ActOnSide. The pressed chip is kept
 * in pressedChip and, if it is a CandyChip, in pressedCandyChip as well. ChipUnder also leaves its
 * result in hit, which its callers read right after the call.
 */
#include "board/ControlAssistant.h"

#include <cmath>

#include "board/AnimationAssistant.h"
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringBlock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/io/Application.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/BombMixEffect.h"
#include "pieces/CandyChip.h"
#include "pieces/Chip.h"
#include "pieces/SmallCandyMixEffect.h"
#include "play/GameMain.h"
#include "ui/Popup.h"
#include "ui/PopupManager.h"

namespace {
// True for exactly one straight step: the same cell, a diagonal or a missing slot gives false.
bool IsStraightNeighbour(const Slot* a, const Slot* b) {
    if (!a || !b) return false;
    for (Side side : QbUtils::straightSides)
        if (a->x + QbUtils::SideOffsetX(side) == b->x && a->y + QbUtils::SideOffsetY(side) == b->y) return true;
    return false;
}

// Degrees between a drag and a side's step direction.
float AngleTo(engine::Vector2 move, Side side) {
    const engine::Vector2 d =
        engine::Vector2(static_cast<float>(QbUtils::SideOffsetX(side)), static_cast<float>(QbUtils::SideOffsetY(side)))
            .normalized();
    const engine::Vector2 m = move.normalized();
    // Rounding can push the product slightly past 1, where acos would give NaN.
    const float cosine = engine::Mathf::Clamp(m.x * d.x + m.y * d.y, -1.0f, 1.0f);
    // Radians to degrees. A drag of (30, 40) against the step (1, 0) has cosine 0.6, which is
    // about 53 degrees.
    return std::acos(cosine) * 57.29578f;
}
}  // namespace

void ControlAssistant::Awake() {
    main = this;
    // Only phones take touches; everywhere else the mouse drives the board.
    isMobilePlatform = false;
    inputEvent = isMobilePlatform ? InputEvent([this] { MobileUpdate2(); }) : InputEvent([this] { DecktopUpdate2(); });
}

void ControlAssistant::OnDestroy() {
    if (main.get() == this) main.reset();
}

void ControlAssistant::Update() {
    if (engine::Time::timeScale() == 0) return;
    GameMain* game = GameMain::main.get();
    if (game && !game->isGameResult && inputEvent) inputEvent();
    if (game && game->isPlaying && GameMain::CanIWait()) WaitingKeyTime += engine::Time::deltaTime();
    if (firstTap && game && game->isPlaying) waitingTimeAfterFirstTap += engine::Time::deltaTime();
    // A chip held or tapped for too long is dropped. Clearing firstTap stops the clock until the
    // next press that finds a chip.
    if (waitingTimeAfterFirstTap > waitingLimitTime) {
        waitingTimeAfterFirstTap = 0;
        firstTap = false;
        ReleasePressedChip();
    }
}

void ControlAssistant::MobileUpdate2() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) Press(touch.position);
    if (pressedChip || pressedCandyChip) Hold(touch.position);
}

void ControlAssistant::DecktopUpdate2() {
    const engine::Vector3 mouse = engine::Input::mousePosition();
    const engine::Vector2 point{mouse.x, mouse.y};
    if (engine::Input::GetMouseButtonDown(0)) Press(point);
    // Press has already run, so a chip picked in this frame goes on to Hold at once with a drag of
    // zero.
    if (!engine::Input::GetMouseButton(0)) return;
    if (engine::Input::GetMouseButtonUp(0)) {
        ReleasePressedChip();
        return;
    }
    if (pressedChip || pressedCandyChip) Hold(point);
}

Chip* ControlAssistant::ChipUnder(engine::Vector2 point) {
    engine::Camera* camera = controlCamera.get();
    if (!camera) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay({point.x, point.y, 0});
    // The zero direction makes this a test of the single point under the pointer.
    hit = engine::Physics2D::Raycast({ray.origin.x, ray.origin.y}, engine::Vector2{});
    engine::Collider2D* collider = hit.collider.get();
    if (!collider) return nullptr;
    if (Chip* chip = collider->GetComponent<Chip>()) return chip;
    // An empty cell returns null although hit has a collider, so callers check hit to tell it from
    // a miss.
    const Slot* slot = collider->GetComponent<Slot>();
    return slot ? slot->GetChip() : nullptr;
}

Slot* ControlAssistant::SlotUnder(engine::Vector2 point) {
    Chip* chip = ChipUnder(point);
    engine::Collider2D* collider = hit.collider.get();
    if (!collider) return nullptr;
    if (collider->GetComponent<Chip>()) return chip->HolderCell();
    return collider->GetComponent<Slot>();
}

Slot* ControlAssistant::GetSlotFromTouch() {
    if (isMobilePlatform) {
        if (engine::Input::touchCount() < 1) return nullptr;
        return SlotUnder(engine::Input::GetTouch(0).position);
    }
    const engine::Vector3 mouse = engine::Input::mousePosition();
    return SlotUnder({mouse.x, mouse.y});
}

void ControlAssistant::Press(engine::Vector2 point) {
    Chip* under = ChipUnder(point);
    if (!hit.collider) return;
    // With a chip already pressed, pressing a straight neighbour counts as a drag from the first
    // point to this one, so two taps can swap. A chip elsewhere replaces the pressed one, and an
    // empty cell changes nothing.
    if (pressedChip || pressedCandyChip) {
        if (!under) return;
        const Chip* pressed = pressedChip ? pressedChip.get() : pressedCandyChip.get();
        if (IsStraightNeighbour(pressed->HolderCell(), under->HolderCell())) {
            CheckSwap(point - pressPoint);
            return;
        }
    }
    pressedChip = under;
    pressedCandyChip = dynamic_cast<CandyChip*>(under);
    pressPoint = point;
    OnTimerAfterFirstTap();
}

void ControlAssistant::Hold(engine::Vector2 point) {
    CheckCantSwap(point);
    // Refreshes hit for the test below; a pointer that has left the colliders drops the chip.
    ChipUnder(point);
    if (hit.collider)
        CheckSwap(point - pressPoint);
    else
        ReleasePressedChip();
}

// Only shakes the chip, over a blocked cell or outside the colliders; Hold decides what happens to
// the press.
void ControlAssistant::CheckCantSwap(engine::Vector2 point) {
    const Slot* cell = SlotUnder(point);
    if ((cell && cell->GetBlock()) || !hit.collider) {
        if (AnimationAssistant* animation = AnimationAssistant::main.get())
            animation->ShakeChip(pressedChip ? pressedChip.get() : pressedCandyChip.get());
    }
}

void ControlAssistant::ReleasePressedChip() {
    pressedChip.reset();
    pressedCandyChip.reset();
}

void ControlAssistant::OnTimerAfterFirstTap() {
    if (!pressedChip && !pressedCandyChip) return;
    firstTap = true;
    waitingTimeAfterFirstTap = 0;
}

// When this is false CheckSwap drops the pressed chip, so a drag made while the board is busy is
// not carried out later.
bool ControlAssistant::SwapAllowed() const {
    GameMain* game = GameMain::main.get();
    if (!game || !game->isPlaying || !GameMain::CanIWait()) return false;
    if (game->isConnectedGumtrail || game->isGameResult || !game->isTurnResultEnd) return false;
    if (game->MoveCount() <= 0 || game->IsGameSuccess(true) || game->canBombCandyFactory) return false;
    if (PopupManager::Instance() && PopupManager::Instance()->CurrentPopup) return false;
    return Slot::isFirstJellyComplete;
}

void ControlAssistant::CheckSwap(engine::Vector2 move) {
    if (!SwapAllowed()) {
        ReleasePressedChip();
        return;
    }
    WaitingKeyDepth = 0;
    WaitingKeyTime = 0;
    const float m = move.magnitude();
    // A short drag is a click. The chip stays pressed afterwards, so the same drag can still grow
    // into a swap, unless its cell cannot be controlled.
    if (m < kDragPixels) {
        Chip* pressed = pressedChip.get();
        if (!pressed) return;
        const Slot* cell = pressed->HolderCell();
        if (!cell || cell->canBeControl) {
            pressed->OnClick();
            return;
        }
        ReleasePressedChip();
        return;
    }
    if (EnableDiagonicSwap) {
        Side best = Side::Null;
        // Starting at the limit means that a drag too far from every side picks none. On a tie the
        // side earlier in allSides wins.
        float bestAngle = kSideDegrees;
        for (Side side : QbUtils::allSides) {
            const float angle = AngleTo(move, side);
            if (angle <= bestAngle && (best == Side::Null || angle < bestAngle)) {
                best = side;
                bestAngle = angle;
            }
        }
        if (best != Side::Null)
            if (Chip* pressed = pressedChip.get()) pressed->Swap(best);
    } else {
        // Straight sides lie 90 degrees apart, so with a limit below 45 at most one matches and a
        // drag near the diagonal matches none.
        for (Side side : QbUtils::straightSides)
            if (AngleTo(move, side) <= kSideDegrees) ActOnSide(side);
    }
    ReleasePressedChip();
}

void ControlAssistant::ActOnSide(Side side) {
    GameMain* game = GameMain::main.get();
    CandyChip* candy = pressedCandyChip.get();
    Slot* candyCell = candy ? candy->HolderCell() : nullptr;
    // A candy acts on its own only while nothing animates, falls or rolls; otherwise the drag is
    // handled as a plain swap below.
    if (candy && candyCell && game && game->animate == 0 && game->gravity == 0 && game->rolling == 0) {
        Slot* near = candyCell->Item(side);
        const Chip* nearChip = near ? near->GetChip() : nullptr;
        if (candyCell->GetBlock() || !near || !near->canBeControl ||
            (nearChip && nearChip->chipType == ChipType::MouseChip))
            return;
        // Pairs known to BombMixEffect are swapped like ordinary chips, so the turn is not started
        // here.
        if (nearChip && BombMixEffect::ContainsPair(ChipType::CandyChip, nearChip->chipType) && !near->GetBlock()) {
            candy->Swap(side);
            return;
        }
        game->TurnStart();
        // Taken before the crush and from the cell, so the rolling piece starts where the candy
        // lay.
        const engine::Vector3 at = candyCell->transform()->position();
        candy->CrushCandyChip();
        engine::GameObject* go = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::SmallCandyMixEffect);
        if (auto* rolling = go ? go->GetComponent<SmallCandyMixEffect>() : nullptr) {
            rolling->transform()->SetPosition({at.x, at.y, at.z - 1});
            candyCell->SetChip(rolling);
            rolling->Rolling(side);
        }
        // Reached even if no rolling piece could be made, so each TurnStart above is matched.
        game->TurnEnd(false);
        return;
    }
    Chip* pressed = pressedChip.get();
    const Slot* cell = pressed ? pressed->HolderCell() : nullptr;
    if (!pressed || !cell) return;
    const Slot* near = cell->Item(side);
    // A missing neighbour does not stop the call; only one that cannot be controlled does.
    if (!near || near->canBeControl) pressed->Swap(side);
}
