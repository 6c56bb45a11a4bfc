/*
 * Wears down the knots of a ribbon chain and then rolls the chain up piece by piece. BlockCrush
 * takes one knot level per hit; when the last level goes and the board finds the chain free,
 * KnotRoutine cuts the ribbon at this piece and sets its neighbours rolling. Each rolling piece
 * plays its effects for a time set by ShapeEffect, then passes the roll on through
 * SetNeighboursRolling until an end piece stops it. The pieces work together through startDir,
 * CanRemoveRibbon and checkRemove, which one piece writes on the next.
 */
#include "pieces/Ribbon.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "frame/SoundSFX.h"
#include "level/QbUtils.h"

namespace {
using K = SpawnStringEffectType;
constexpr float kHalfCell = 34;
constexpr float kStartTime = 1.167f;

// No straight or corner code contains an 'S', so the letter alone marks an end piece.
bool IsEnd(const std::string& name) {
    return name.find('S') != std::string::npos;
}

bool IsCorner(const std::string& name) {
    return name == "BL" || name == "TL" || name == "TR" || name == "BR";
}

// A turn about the view axis, and a mirror about the vertical axis (a turn of 180 there).
struct Turn {
    float z = 0;
    bool mirrored = false;
};

void Apply(engine::GameObject* effect, Turn turn) {
    if (!effect) return;
    engine::Transform* t = effect->transform();
    t->SetLocalRotationZ(turn.z);
    t->SetLocalScale({turn.mirrored ? -1.0f : 1.0f, 1, 1});
}

// The turn for each shape's effect. For straights the effect's x axis points along the roll: from
// the left 0, from the right mirrored, from the top 270 (down), from the bottom 90 (up). For ends
// its y axis points to the open side, so "SR" gives 270. Corners ignore the side here; ShapeEffect
// picks a different effect for the reverse direction instead.
Turn ShapeTurn(const std::string& name, Side from) {
    if (name == "H") return {0, from == Side::Right};
    if (name == "V") return {from == Side::Top ? 270.0f : from == Side::Bottom ? 90.0f : 0.0f, false};
    if (name == "BL") return {0, false};
    if (name == "TL") return {270, false};
    if (name == "TR") return {180, false};
    if (name == "BR") return {90, false};
    if (IsEnd(name) && name.size() >= 2) {
        switch (name.back()) {
            case 'R':
                return {270, false};
            case 'B':
                return {180, false};
            case 'L':
                return {90, false};
            default:
                return {0, false};
        }
    }
    return {};
}

Turn RollerTurn(Side from) {
    switch (from) {
        case Side::Right:
            return {0, true};
        case Side::Top:
            return {270, true};
        case Side::Bottom:
            return {90, false};
        default:
            return {};
    }
}

// The edge opposite the entry side, where the roll stops: from the top it is 34 below the centre.
engine::Vector3 RollerEndPosition(Side from) {
    switch (from) {
        case Side::Top:
            return {0, -kHalfCell, 0};
        case Side::Bottom:
            return {0, kHalfCell, 0};
        case Side::Right:
            return {-kHalfCell, 0, 0};
        case Side::Left:
            return {kHalfCell, 0, 0};
        default:
            return {0, 0, 0};
    }
}

// The middle of the entry edge. RollingRoutine negates it to get the exit edge, so from the right
// the roller goes from x 34 to x -34.
engine::Vector3 StraightOffset(Side from) {
    switch (from) {
        case Side::Top:
            return {0, kHalfCell, 0};
        case Side::Right:
            return {kHalfCell, 0, 0};
        case Side::Left:
            return {-kHalfCell, 0, 0};
        case Side::Bottom:
            return {0, -kHalfCell, 0};
        default:
            return {0, 0, 0};
    }
}

// The corner's pivot point, the roller's place under it and the pivot's end angle.
struct CornerRoll {
    engine::Vector3 pivot;
    engine::Vector3 roller;
    float angle = 0;
};

// The pivot is the cell corner named by the shape, and the roller's place is relative to it. Take
// "BL" from the left: pivot (-34, -34) plus roller (0, 34) is (-34, 0), the middle of the left
// edge. At 270 degrees the roller offset becomes (34, 0), which puts it at (0, -34), the middle of
// the bottom edge. A quarter turn of the pivot thus carries the roller round the bend.
CornerRoll CornerRollOf(const std::string& name, Side from) {
    const float h = kHalfCell;
    CornerRoll roll;
    if (name == "BL") roll.pivot = {-h, -h, 0};
    if (name == "TL") roll.pivot = {-h, h, 0};
    if (name == "TR") roll.pivot = {h, h, 0};
    if (name == "BR") roll.pivot = {h, -h, 0};
    struct Row {
        const char* corner;
        Side from;
        engine::Vector3 roller;
        float angle;
    };
    static const Row rows[] = {
        {"BL", Side::Left, {0, 34, -10}, 270},   {"BL", Side::Bottom, {34, 0, -10}, 90},
        {"TL", Side::Left, {0, -34, -10}, 90},   {"TL", Side::Top, {34, 0, -10}, 270},
        {"TR", Side::Right, {0, -34, -10}, 270}, {"TR", Side::Top, {-34, 0, -10}, 90},
        {"BR", Side::Right, {0, 34, -10}, 90},   {"BR", Side::Bottom, {-34, 0, -10}, 270},
    };
    // Stays in force when no row fits, such as for Side::Null: the roller sits on the pivot and
    // the angle stays 0.
    roll.roller = {0, 0, -10};
    for (const Row& row : rows)
        if (name == row.corner && from == row.from) {
            roll.roller = row.roller;
            roll.angle = row.angle;
        }
    return roll;
}
}  // namespace

void Ribbon::Initialize(const std::string& ribbonName) {
    StopSlotGravity();
    prevRibbon.reset();
    nextRibbon.reset();
    curRibbonName = ribbonName;
}

// Walks the chain in either direction: pass the piece you came from and get the next one. A null
// startRibbon gives whichever link exists, prevRibbon first. A null result marks the end of the
// walk.
Ribbon* Ribbon::GetOtherRibbon(const Ribbon* startRibbon) const {
    if (prevRibbon.get() != startRibbon) return prevRibbon.get();
    if (nextRibbon.get() != startRibbon) return nextRibbon.get();
    return nullptr;
}

// Corner and end codes hold neither letter and keep the current angle; the knot effects pass 0 for
// it.
float Ribbon::KnotRotation(const std::string& ribbonName, float current) {
    if (ribbonName.find('H') != std::string::npos) return 0;
    if (ribbonName.find('V') != std::string::npos) return 270;
    return current;
}

// The duration also sets how long the roller moves and when the next piece starts, so a change
// here alters the pace of the whole chain. The reverse corner effect is for one entry side per
// corner, each a quarter turn on from the last: BL bottom, BR right, TR top, TL left.
SpawnStringEffectType Ribbon::ShapeEffect(const std::string& name, bool linked, Side from, float& duration) {
    duration = 0.233f;
    if (name == "H" || name == "V") {
        if (!linked) {
            duration = 0.5f;
            return K::RemoveRibbonEnd;
        }
        return K::RemoveRibbonHV;
    }
    if (IsEnd(name)) return K::RemoveRibbonEdge;
    if ((name == "BL" && from == Side::Bottom) || (name == "TL" && from == Side::Left) ||
        (name == "TR" && from == Side::Top) || (name == "BR" && from == Side::Right))
        return K::RemoveRibbonCornerReverse;
    return K::RemoveRibbonCorner;
}

void Ribbon::CreateKnot(int level, const std::string& ribbonName) {
    if (level <= 0 || level > 3) return;
    // Recorded before the object is looked up, so the knot still takes hits when its picture can't
    // be made.
    knotLevel = level;
    curRibbonName = ribbonName;
    // A live knot of this level is kept; an entry whose object is gone is filled again.
    if (dicKnot.count(level) && dicKnot[level]) return;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* knot =
        catalogue ? catalogue->GetItem("Obstacle_Knot_" + std::to_string(level), transform()) : nullptr;
    if (!knot) return;
    engine::Transform* t = knot->transform();
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetAsLastSibling();
    t->SetLocalRotationZ(KnotRotation(ribbonName, t->localRotationZ()));
    dicKnot[level] = knot;
}

void Ribbon::BlockCrush(int, int) {
    if (knotLevel == 0) {
        if (!CanRemoveRibbon) return;
        // Cleared before the routine starts, so one permission gives one roll and further hits do
        // nothing.
        CanRemoveRibbon = false;
        StartRoutine(RollingRoutine());
        return;
    }
    if (auto found = dicKnot.find(knotLevel); found != dicKnot.end()) {
        if (found->second) engine::Object::Destroy(found->second.get());
        dicKnot.erase(found);
    }
    // The routine receives the level that is left: a hit on level 3 destroys that knot, passes 2,
    // and after the effect CreateKnot(2) shows the next one.
    --knotLevel;
    StartRoutine(KnotRoutine(knotLevel));
}

bool Ribbon::ChainIsFree() const {
    BoardManager* board = BoardManager::main.get();
    const Slot* s = slot.get();
    // Without a slot the board is asked about (-1, -1); without a board the chain counts as not
    // free.
    return board && board->CheckCanRemoveRibbonBlock(s ? s->x : -1, s ? s->y : -1, const_cast<Ribbon*>(this));
}

engine::Routine Ribbon::KnotRoutine(int level) {
    // The last knot of this piece is gone, but the cut needs the whole chain free. Otherwise the
    // code below shows only the knot effect, and the piece stays until another piece starts the
    // roll.
    if (level == 0 && ChainIsFree()) {
        const Slot* s = slot.get();
        if (BoardManager* board = BoardManager::main.get())
            board->ReplaceRibbonLink(s ? s->x : -1, s ? s->y : -1, this);
        QbUtils::DisableAllSpriteRenderer(gameObject());
        PlaceEffectOnSlot(K::RemoveRibbonStart, kStartTime, KnotRotation(curRibbonName, 0));
        SoundSFX::Play(SFXIndex::RibbonCut);
        co_await engine::Seconds{kStartTime};
        SetNeighboursRolling();
        if (!removed_) {
            removed_ = true;
            RemoveFromBoard();
        }
        co_return;
    }
    // Indexed by the level left after the hit, so losing the last knot (level 0) shows
    // RemoveKnotHP1.
    static constexpr K kEffects[] = {K::RemoveKnotHP1, K::RemoveKnotHP2, K::RemoveKnotHP3};
    const float shown = level == 0 ? 1.0f : 0.75f;
    if (level >= 0 && level < 3) PlaceEffectOnSlot(kEffects[level], shown, KnotRotation(curRibbonName, 0));
    SoundSFX::Play(SFXIndex::RibbonCut);
    co_await engine::Seconds{shown};
    if (level > 0) CreateKnot(level, curRibbonName);
}

void Ribbon::SetNeighboursRolling() {
    // Asked once before the loop, so both neighbours get the same answer whatever the first
    // BlockCrush changes.
    const bool free = ChainIsFree();
    const Slot* mine = slot.get();
    for (Ribbon* other : {prevRibbon.get(), nextRibbon.get()}) {
        if (!other || other->checkRemove) continue;
        const Slot* theirs = other->slot.get();
        // The side of the neighbour that faces this piece: if this piece has the larger x it lies
        // to the right, so the roll enters from the right. A larger y means above. It stays Null
        // when a slot is missing.
        Side side = Side::Null;
        if (mine && theirs) {
            if (mine->x > theirs->x)
                side = Side::Right;
            else if (mine->x < theirs->x)
                side = Side::Left;
            else if (mine->y > theirs->y)
                side = Side::Top;
            else if (mine->y < theirs->y)
                side = Side::Bottom;
        }
        // startDir and CanRemoveRibbon must be set before BlockCrush, which tests the permission
        // and starts the routine that reads the side. checkRemove then keeps the neighbour from
        // being started again from its other side.
        other->startDir = side;
        if (free) other->CanRemoveRibbon = true;
        other->BlockCrush(-1, -1);
        other->checkRemove = true;
    }
}

engine::Routine Ribbon::RollingRoutine() {
    QbUtils::DisableAllSpriteRenderer(gameObject());
    // A piece without links has nothing to roll towards, so it gets its shape effect but no
    // roller.
    const bool linked = prevRibbon || nextRibbon;
    float d = 0;
    const K shape = ShapeEffect(curRibbonName, linked, startDir, d);
    Apply(PlaceEffectOnSlot(shape, d), ShapeTurn(curRibbonName, startDir));
    if (linked) {
        if (engine::GameObject* roller = PlaceEffectOnSlot(K::RemoveRibbonRolling, d)) {
            Apply(roller, RollerTurn(startDir));
            engine::Transform* t = roller->transform();
            if (IsCorner(curRibbonName)) {
                const CornerRoll roll = CornerRollOf(curRibbonName, startDir);
                auto* pivot = engine::GameObject::Create("PivotParent", transform());
                pivot->transform()->SetLocalPosition(roll.pivot);
                pivot->transform()->SetLocalScale(engine::Vector3::one());
                // Parented first, because the position that follows is relative to the pivot;
                // turning the pivot then swings the roller along an arc.
                t->SetParent(pivot->transform());
                t->SetLocalPosition(roll.roller);
                engine::TransformTweens::DOLocalRotate(pivot->transform(), roll.angle, d)
                    ->SetEase(engine::Ease::Linear);
            } else {
                const engine::Vector3 o = StraightOffset(startDir);
                t->SetLocalPosition({o.x, o.y, -10});
                engine::TransformTweens::DOLocalMove(t, {-o.x, -o.y, 0}, d)->SetEase(engine::Ease::Linear);
            }
        }
    }
    loopSound = SoundSFX::Play(SFXIndex::RibbonRoll, true);
    co_await engine::Seconds{d};
    // The sound is tied to the roll time, so it has to be stopped here before the next piece
    // starts its own.
    if (loopSound) engine::SoundManager::Stop(loopSound);
    loopSound = {};
    // An end piece closes the roll with an effect at its far edge and passes nothing on.
    if (IsEnd(curRibbonName)) {
        if (engine::GameObject* end = PlaceEffectOnSlot(K::RemoveRibbonRollingEnd, 0.5f)) {
            Apply(end, RollerTurn(startDir));
            end->transform()->SetLocalPosition(RollerEndPosition(startDir));
        }
    } else {
        SetNeighboursRolling();
    }
    // Shared with the cut in KnotRoutine, so the piece leaves the board once whichever routine
    // gets here first.
    if (!removed_) {
        removed_ = true;
        RemoveFromBoard();
    }
}
