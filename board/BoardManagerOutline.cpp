// The board owner's outlines: the border around the present cells, drawn from corner and edge
// pieces on the corner points of the grid, the glowing border of each moving or rotating part, and
// the tutorial highlight around the suggested swap with its guide cursor.
#include <utility>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SpawnStringGamePlaying.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace {
using T = BoardOutlineType;

// The anchor cell of a piece at point (i, j) and the piece's offset from that cell's centre.
struct Placement {
    // Point (i, j) is the lower left corner of cell (i, j), because GetOutlineType reads that cell
    // as the upper right of the four around the point. A dx of -1 therefore picks the column left
    // of the point and a dy of -1 the row below it.
    int dx = 0, dy = 0;
    float ox = 0, oy = 0;
};

// Rounded and straight pieces hang on a present cell beside the point. Inner corners and diagonal
// pairs hang on an absent one. RoundLT, for example, belongs to the lone cell at the lower right,
// (i, j - 1), and its offset goes left and up from that centre towards the point. Inner corners
// use the rect offset and outer ones the round offset, so the two can be tuned apart.
Placement PlacementOf(const BoardManager& b, T kind) {
    const float rect = b.outlineRectObjectOffset, round = b.outlineRoundObjectOffset;
    switch (kind) {
        case T::LT:
            return {0, -1, -rect, rect};
        case T::RoundLT:
            return {0, -1, -round, round};
        case T::RT:
            return {-1, -1, rect, rect};
        case T::RoundRT:
            return {-1, -1, round, round};
        case T::LB:
        case T::RT_LB:
            return {0, 0, -rect, -rect};
        case T::RoundLB:
            return {0, 0, -round, -round};
        case T::RB:
        case T::LT_RB:
            return {-1, 0, rect, -rect};
        case T::RoundRB:
            return {-1, 0, round, -round};
        case T::HT:
            return {0, -1, -b.outlineStraightHOffsetX, b.outlineStraightHOffsetY};
        case T::HB:
            return {0, 0, -b.outlineStraightHOffsetX, -b.outlineStraightHOffsetY};
        case T::VL:
            return {0, 0, -b.outlineStraightVOffsetX, -b.outlineStraightVOffsetY};
        case T::VR:
            return {-1, 0, b.outlineStraightVOffsetX, -b.outlineStraightVOffsetY};
        default:
            return {};
    }
}

// The kind a road gate's opening makes of point (i, j), or the kind unchanged.
T GateOpening(T kind, int i, int j, int gx, int gy, int w, int h) {
    // A coordinate of -1 stands for a gate that does not exist, and such an entry changes nothing.
    if (gx < 0 || gy < 0) return kind;
    // The gate's row decides before its column: the side branches exclude row 0, so a gate in a
    // bottom corner opens downwards and not sideways. Only rounded corners of the gate cell itself
    // are replaced. For a top gate at (3, h - 1) the corner at (4, h) becomes VR and the one at
    // (3, h) becomes VL, so the two walls run on upwards instead of closing over the cell.
    if (gy == h - 1) {
        if (kind == T::RoundRT && i == gx + 1 && j == gy + 1) return T::VR;
        if (kind == T::RoundLT && i == gx && j == gy + 1) return T::VL;
    } else if (gy != 0 && gx == w - 1) {
        if (kind == T::RoundRT && i == gx + 1 && j == gy + 1) return T::HT;
        if (kind == T::RoundRB && i == gx + 1 && j == gy) return T::HB;
    } else if (gy != 0 && gx == 0) {
        if (kind == T::RoundLT && i == 0 && j == gy + 1) return T::HT;
        if (kind == T::RoundLB && i == 0 && j == gy) return T::HB;
    } else if (gy == 0) {
        if (kind == T::RoundRB && i == gx + 1 && j == 0) return T::VR;
        if (kind == T::RoundLB && i == gx && j == 0) return T::VL;
    }
    return kind;
}

// Only the four outer corners have an edge variant. Straight pieces and inner corners come back
// unchanged.
T DiggingEdge(T kind) {
    switch (kind) {
        case T::RoundLT:
            return T::LT_Edge;
        case T::RoundRT:
            return T::RT_Edge;
        case T::RoundLB:
            return T::LB_Edge;
        case T::RoundRB:
            return T::RB_Edge;
        default:
            return kind;
    }
}

// The colour is written as white with the given alpha, so a tint set elsewhere on these renderers
// is lost. A null group is ignored, which lets a fade go on running while no outline exists.
void SetAlphaUnder(engine::GameObject* group, float alpha) {
    if (!group) return;
    for (engine::SpriteRenderer* r : group->GetComponentsInChildren<engine::SpriteRenderer>(true))
        r->SetColor({1, 1, 1, alpha});
}
}  // namespace

// ---- board outline -------------------------------------------------------------------------

BoardOutlineType BoardManager::GetOutlineType(int x, int y) const {
    // DrawBoardOutline asks for points on the rim too, so coordinates of -1, width and height
    // reach boardData->GetSlot, which has to answer false for them.
    auto present = [this](int cx, int cy) { return boardData && boardData->GetSlot(cx, cy); };
    const bool ul = present(x - 1, y), ur = present(x, y), ll = present(x - 1, y - 1), lr = present(x, y - 1);
    // One bit for each cell around the point: 1 upper left, 2 upper right, 4 lower left, 8 lower
    // right. A board corner with only its lower right cell present gives 8 and so RoundLT, the top
    // left corner of that cell.
    const int bits = (ul ? 1 : 0) | (ur ? 2 : 0) | (ll ? 4 : 0) | (lr ? 8 : 0);
    switch (bits) {
        case 1:
            return T::RoundRB;
        case 2:
            return T::RoundLB;
        case 4:
            return T::RoundRT;
        case 8:
            return T::RoundLT;
        case 1 | 2:
            return T::HB;
        case 4 | 8:
            return T::HT;
        case 1 | 4:
            return T::VR;
        case 2 | 8:
            return T::VL;
        // Two cells that touch only at this point need one piece that serves both corners, in
        // contrast to the straight pairs above.
        case 2 | 4:
            return T::LT_RB;
        case 1 | 8:
            return T::RT_LB;
        // With three cells present the point is an inner corner, named for the side opposite the
        // missing cell: here the lower right is missing, so the kind is LT.
        case 1 | 2 | 4:
            return T::LT;
        case 1 | 2 | 8:
            return T::RT;
        case 1 | 4 | 8:
            return T::LB;
        case 2 | 4 | 8:
            return T::RB;
        // Sums 0 and 15 land here: a point with no cell around it, or with all four, has no
        // border.
        default:
            return T::Null;
    }
}

void BoardManager::DrawBoardOutline() {
    // The old group goes first, so a redraw never stacks two outlines. The reference is reset
    // before the early return below, which then leaves no outline behind.
    if (engine::GameObject* old = BoardOutlineGroup.get()) engine::Object::Destroy(old);
    BoardOutlineGroup.reset();
    if (!boardData || !slotGroup) return;
    engine::GameObject* group = engine::GameObject::Create("outline", slotGroup->transform());
    group->transform()->SetLocalPosition(engine::Vector3::zero());
    BoardOutlineGroup = group;

    const int w = boardData->width, h = boardData->height;
    const GoalTarget goal = level_ ? level_->target : GoalTarget::Score;
    std::vector<std::pair<int, int>> gates;
    if (goal == GoalTarget::Gumtrail) {
        gates.emplace_back(boardData->gateEnterX, boardData->gateEnterY);
        // The last board has no exit opening, and a missing level counts as the last board.
        // GenerateGumtrailGate drops the exit gate on the last board as well, and the two have to
        // agree or the border would open where no gate stands.
        const bool lastBoard = !level_ || CurrentMapIndex + 1 >= level_->SubMapCount();
        if (!lastBoard) gates.emplace_back(boardData->gateExitX, boardData->gateExitY);
    }
    // Both bounds are inclusive because points are counted and not cells: a 9 by 9 board has 10 by
    // 10 points.
    for (int i = 0; i <= w; ++i)
        for (int j = 0; j <= h; ++j) {
            T kind = GetOutlineType(i, j);
            if (kind == T::Null) continue;
            // Each gate sees the kind the one before it left. A corner already opened is now a
            // straight piece, which GateOpening passes through, so a second gate cannot change it
            // again.
            for (const auto& [gx, gy] : gates) kind = GateOpening(kind, i, j, gx, gy, w, h);
            // An opened corner can take its anchor from outside the grid. VR at the top gate's
            // point (gx + 1, h) anchors at (gx, h), one row above the board, so GetSlotPosition
            // has to work for cells that do not exist.
            const Placement at = PlacementOf(*this, kind);
            const engine::Vector3 position = GetSlotPosition(i + at.dx, j + at.dy) + engine::Vector3(at.ox, at.oy, 0);
            // The swap to edge kinds comes after the placement, because PlacementOf has no case
            // for them and would return a zero offset.
            if (goal == GoalTarget::Digging) kind = DiggingEdge(kind);
            // The enum value is the index, so the order of PrefabBoardOutlines has to follow
            // BoardOutlineType. An empty or unregistered name leaves that point bare.
            const std::string& name = PrefabBoardOutlines[static_cast<std::size_t>(kind)];
            if (name.empty() || !engine::TemplateRegistry::IsRegistered(name)) continue;
            engine::GameObject* piece = engine::TemplateRegistry::Instantiate(name, group->transform());
            if (!piece) continue;
            piece->transform()->SetPosition(position);
            if (goal == GoalTarget::Digging)
                for (engine::SpriteRenderer* r : piece->GetComponentsInChildren<engine::SpriteRenderer>(true))
                    r->SetSortingOrder(0);
        }
}

void BoardManager::OffBoardOutline() {
    SetAlphaUnder(BoardOutlineGroup.get(), 0);
}

void BoardManager::FadeBoardOutline(bool isFadeIn) {
    // A fade still running is stopped first; otherwise two routines would write different alphas
    // in the same frame.
    StopRoutine(fadeOutlineRoutine_);
    fadeOutlineRoutine_ = StartRoutine(FadeBoardOutlineRoutine(isFadeIn));
}

void BoardManager::SetOutlineAlpha(float alpha) {
    SetAlphaUnder(BoardOutlineGroup.get(), alpha);
}

engine::Routine BoardManager::FadeBoardOutlineRoutine(bool isFadeIn) {
    constexpr float duration = 0.42f;
    // The first pass has t at 0, so the fade shows its start value at once. At t = 0.21 both
    // directions stand at 0.5.
    for (float t = 0; t < duration; t += engine::Time::deltaTime()) {
        const float alpha = isFadeIn ? t / duration : (duration - t) / duration;
        SetOutlineAlpha(engine::Mathf::Clamp01(alpha));
        co_await engine::NextFrame{};
    }
    // The fade ends on its end value, whatever the last frame's share of it was.
    SetOutlineAlpha(isFadeIn ? 1.0f : 0.0f);
}

// ---- group outlines ------------------------------------------------------------------------

int BoardManager::GetOutlineSideType(const BoolGrid9& baseSlots, int x, int y) {
    auto at = [&baseSlots](int cx, int cy) {
        return cx >= 0 && cx < 9 && cy >= 0 && cy < 9 &&
               baseSlots[static_cast<std::size_t>(cx)][static_cast<std::size_t>(cy)];
    };
    // The sides are coded as 1 left, 2 right, 4 up and 8 down, the same bits DrawOutlineEffect
    // decodes. The left cell of a group two wide and one high has a neighbour only on its right,
    // so it gives 1 + 4 + 8 = 13.
    int bits = 0;
    if (x == 0 || !at(x - 1, y)) bits |= 1;
    if (x + 1 == 9 || !at(x + 1, y)) bits |= 2;
    if (y == 0 || !at(x, y - 1)) bits |= 8;
    if (y + 1 == 9 || !at(x, y + 1)) bits |= 4;
    return bits;
}

engine::GameObject* BoardManager::CreateMovableBoardEffect(engine::Transform* parent) {
    engine::GameObject* piece = SpawnStringGamePlaying::GetSpawnObject(SpawnStringGamePlayingType::MovableBoardEffect);
    if (!piece) return nullptr;
    // The piece joins the slot without keeping its world placement, and its turn is set to 0,
    // which is the turn for a left side. DrawOutlineEffect then sets the final turn and place.
    piece->transform()->SetParent(parent, false);
    piece->transform()->SetLocalRotationZ(0);
    return piece;
}

void BoardManager::DrawOutlineEffect(std::vector<engine::Ref<engine::GameObject>>& addLists,
                                     engine::Transform* parentSlot, int sideData) {
    // A cell with neighbours on all four sides lies inside the group and needs no border.
    if (sideData == 0) return;
    const float half = slotoffset / 2;
    // kBits and kPlaces are read with the same index and must stay in step: entry 2 is bit 4, the
    // upper side, with a turn of 270 and an offset of half a cell up.
    static constexpr int kBits[] = {1, 2, 4, 8};
    const std::pair<float, engine::Vector3> kPlaces[] = {
        {0, {-half, 0, 0}}, {180, {half, 0, 0}}, {270, {0, half, 0}}, {90, {0, -half, 0}}};
    for (int k = 0; k < 4; ++k) {
        if ((sideData & kBits[k]) == 0) continue;
        engine::GameObject* piece = CreateMovableBoardEffect(parentSlot);
        if (!piece) continue;
        piece->transform()->SetLocalRotationZ(kPlaces[k].first);
        piece->transform()->SetLocalPosition(kPlaces[k].second);
        // Pieces are added to the caller's list and nothing is cleared here, because one list
        // gathers the pieces of every cell in a group.
        addLists.push_back(piece);
    }
}

void BoardManager::DrawGroupOutline(std::vector<engine::Ref<engine::GameObject>>& effects, int left, int top, int width,
                                    int height) {
    // The group hangs down from its top row: left 2, top 5, width 3 and height 2 cover columns 2
    // to 4 and rows 5 and 4. Cells off the 9 by 9 grid or absent from the board stay false, so the
    // border also follows holes in the rectangle.
    BoolGrid9 base{};
    auto inside = [](int x, int y) { return x >= 0 && x < 9 && y >= 0 && y < 9; };
    for (int x = left; x < left + width; ++x)
        for (int y = top; y > top - height; --y)
            if (inside(x, y) && boardData)
                base[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = boardData->GetSlot(x, y);
    // A second pass is needed because the sides of a cell depend on neighbours that the first pass
    // may not have entered yet.
    for (int x = left; x < left + width; ++x)
        for (int y = top; y > top - height; --y)
            if (Slot* slot = inside(x, y) ? GetSlot(x, y) : nullptr)
                DrawOutlineEffect(effects, slot->transform(), GetOutlineSideType(base, x, y));
}

void BoardManager::DrawMovingSlotOutlineEffect(MapDataMovingSlot& movingSlot) {
    // The old pieces are dropped before drawing, since DrawGroupOutline only appends.
    movingSlot.ClearEffects();
    // A part due to move back stands at its target, so the border is drawn there and not at its
    // start.
    const bool back = movingSlot.isMoveReverse();
    DrawGroupOutline(movingSlot.listEffects, back ? movingSlot.targetX : movingSlot.startX,
                     back ? movingSlot.targetY : movingSlot.startY, movingSlot.width, movingSlot.height);
}

void BoardManager::DrawRotationSlotOutlineEffect(MapDataRotationSlot& rotationSlot) {
    if (rotationSlot.size <= 0) return;
    DrawGroupOutline(rotationSlot.listEffects, rotationSlot.Left(), rotationSlot.Top(), rotationSlot.size,
                     rotationSlot.size);
}

// ---- tutorial highlight --------------------------------------------------------------------

void BoardManager::DrawTutorialOutlineEffect() {
    objTutorialEffects.clear();
    // The flag stays false on each early return below and turns true only once the swap proves
    // usable.
    enabledTutorialOutlineEffect = false;
    if (!boardData) return;
    int ax = boardData->tutorial1X, ay = boardData->tutorial1Y, bx = boardData->tutorial2X, by = boardData->tutorial2Y;
    // A coordinate of -1 means that the board suggests no swap.
    if (ax == -1 || ay == -1 || bx == -1 || by == -1) return;
    // The two cells must be direct neighbours: (3, 4) and (4, 4) pass as horizontal, while a
    // diagonal or a gap of two draws nothing.
    const bool horizontal = ay == by && std::abs(ax - bx) == 1;
    const bool vertical = ax == bx && std::abs(ay - by) == 1;
    if (!horizontal && !vertical) return;
    enabledTutorialOutlineEffect = true;
    // After this a is the left or the lower cell, whichever order the data had: (5, 2) and (4, 2)
    // become a = (4, 2) and b = (5, 2). The choice of sides below depends on it.
    if ((horizontal && bx < ax) || (vertical && by < ay)) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    const GameMain* game = GameMain::main.get();
    const std::string cursorName = game ? game->PrefabTutorialGuideCursor : std::string();
    if (!cursorName.empty() && engine::TemplateRegistry::IsRegistered(cursorName) && slotGroup) {
        engine::GameObject* cursor = engine::TemplateRegistry::Instantiate(cursorName, slotGroup->transform());
        cursor->transform()->SetPosition(GetSlotPosition(ax, ay));
        // The small shift is in local units and lasts only until the first move, which ends
        // exactly on a cell centre.
        cursor->transform()->SetLocalPosition(cursor->transform()->localPosition() + engine::Vector3(10, 10, 0));
        // The reference has to be stored before the routine starts, because the routine takes its
        // own copy of it.
        objTutorialGuideCursor = cursor;
    }
    // Each cell gets three sides and the shared one is left out, so the six pieces form one frame
    // around the pair. In a horizontal pair a takes its top and b its bottom; in a vertical pair a
    // takes its right and b its left.
    createTutorialOutlineEffect(ax, ay, Side::Bottom);
    createTutorialOutlineEffect(ax, ay, Side::Left);
    createTutorialOutlineEffect(ax, ay, horizontal ? Side::Top : Side::Right);
    createTutorialOutlineEffect(bx, by, horizontal ? Side::Bottom : Side::Left);
    createTutorialOutlineEffect(bx, by, Side::Right);
    createTutorialOutlineEffect(bx, by, Side::Top);
    // The hand moves from left to right, or from the upper cell to the lower one. In a vertical
    // pair b is the upper cell, hence the exchanged arguments.
    if (horizontal)
        StartRoutine(doTutorialCursorAnimation(ax, ay, bx, by));
    else
        StartRoutine(doTutorialCursorAnimation(bx, by, ax, ay));
}

void BoardManager::createTutorialOutlineEffect(int x, int y, Side side) {
    const GameMain* game = GameMain::main.get();
    Slot* slot = GetSlot(x, y);
    if (!game || !slot || !engine::TemplateRegistry::IsRegistered(game->PrefabTutorialOutlineEffect)) return;
    const float half = slotoffset / 2;
    float turn = 0;
    engine::Vector3 at;
    switch (side) {
        case Side::Top:
            // The piece stands upright when unturned, so only the top and bottom sides need the
            // quarter turn.
            turn = 90, at = {0, half, 0};
            break;
        case Side::Bottom:
            turn = 90, at = {0, -half, 0};
            break;
        case Side::Right:
            at = {half, 0, 0};
            break;
        case Side::Left:
            at = {-half, 0, 0};
            break;
        default:
            return;
    }
    engine::GameObject* piece =
        engine::TemplateRegistry::Instantiate(game->PrefabTutorialOutlineEffect, slot->transform());
    if (!piece) return;
    piece->transform()->SetLocalRotationZ(turn);
    piece->transform()->SetLocalPosition(at);
    objTutorialEffects.push_back(piece);
}

void BoardManager::RemoveTutorialOutlineEffect() {
    enabledTutorialOutlineEffect = false;
    // A piece may already be gone, for instance along with the slot it hangs on, so each reference
    // is checked before it is destroyed.
    for (const engine::Ref<engine::GameObject>& piece : objTutorialEffects)
        if (engine::GameObject* object = piece.get()) engine::Object::Destroy(object);
    objTutorialEffects.clear();
    // Destroying the cursor is also what ends doTutorialCursorAnimation. The routine holds its own
    // reference, so resetting this member alone would not stop it.
    if (engine::GameObject* cursor = objTutorialGuideCursor.get()) engine::Object::Destroy(cursor);
    objTutorialGuideCursor.reset();
}

engine::Routine BoardManager::doTutorialCursorAnimation(int startX, int startY, int endX, int endY) {
    const engine::Ref<engine::GameObject> cursor = objTutorialGuideCursor;
    // The cursor can vanish during any of the waits, so it is looked up again before each tween.
    auto step = [&cursor](auto&& tween) {
        if (engine::GameObject* c = cursor.get()) tween(c->transform());
    };
    while (cursor) {
        // Taken each round: the board may have been moved since (the change to the next board).
        const engine::Vector3 from = GetSlotPosition(startX, startY), to = GetSlotPosition(endX, endY);
        // One round lasts 0.2 + 0.7 + 1.0 + 0.2 + 0.74 = 2.84 seconds. The tweens do not block, so
        // each wait has to cover the tween started before it; the 0.7 holds a 0.2 second scaling
        // and then half a second of rest.
        co_await engine::Seconds{0.2f};
        step([](engine::Transform* t) { engine::TransformTweens::DOScale(t, 1.0f, 0.2f); });
        co_await engine::Seconds{0.7f};
        step([&to](engine::Transform* t) { engine::TransformTweens::DOMove(t, to, 1.0f); });
        co_await engine::Seconds{1.0f};
        step([](engine::Transform* t) { engine::TransformTweens::DOScale(t, 1.3f, 0.2f); });
        co_await engine::Seconds{0.2f};
        step([&from](engine::Transform* t) { engine::TransformTweens::DOMove(t, from, 0.74f); });
        co_await engine::Seconds{0.74f};
    }
}
