/*
 * Rolls a giant candy of three by three cells from the holder's cell to the edge of the board,
 * crushing what it covers. Rolling takes over the two held slots and starts the chain
 * StartRolling, RollingRoutine, End. Gravity is paused under the candy and resumed behind it, so
 * pieces do not fall into the cells it stands on. Once the candy touches painted jelly, its later
 * crushes carry the paint. The game's rolling counter is raised in Rolling and lowered in End, so
 * each course of the chain has to reach End.
 */
#include "pieces/LargeCandyMixEffect.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringBlock.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "frame/GamePools.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/GameMain.h"

namespace {
using Offset = LargeCandyMixEffect::Offset;

// The tables differ in length by size, and a vector gives them one common type.
template <std::size_t N>
std::vector<Offset> Copy(const std::array<Offset, N>& table) {
    return {table.begin(), table.end()};
}

// Sizes other than 4 and 5 use the tables for 3. A side that is not straight gives an empty list,
// so loops over it do nothing.
std::vector<Offset> Edge(Side side, int size) {
    using L = LargeCandyMixEffect;
    switch (size) {
        case 4:
            switch (side) {
                case Side::Right:
                    return Copy(L::rollingMoveBlockOrderSideRight_4);
                case Side::Left:
                    return Copy(L::rollingMoveBlockOrderSideLeft_4);
                case Side::Top:
                    return Copy(L::rollingMoveBlockOrderSideTop_4);
                case Side::Bottom:
                    return Copy(L::rollingMoveBlockOrderSideBottom_4);
                default:
                    return {};
            }
        case 5:
            switch (side) {
                case Side::Right:
                    return Copy(L::rollingMoveBlockOrderSideRight_5);
                case Side::Left:
                    return Copy(L::rollingMoveBlockOrderSideLeft_5);
                case Side::Top:
                    return Copy(L::rollingMoveBlockOrderSideTop_5);
                case Side::Bottom:
                    return Copy(L::rollingMoveBlockOrderSideBottom_5);
                default:
                    return {};
            }
        default:
            switch (side) {
                case Side::Right:
                    return Copy(L::rollingMoveBlockOrderSideRight);
                case Side::Left:
                    return Copy(L::rollingMoveBlockOrderSideLeft);
                case Side::Top:
                    return Copy(L::rollingMoveBlockOrderSideTop);
                case Side::Bottom:
                    return Copy(L::rollingMoveBlockOrderSideBottom);
                default:
                    return {};
            }
    }
}

Side Opposite(Side side) {
    switch (side) {
        case Side::Right:
            return Side::Left;
        case Side::Left:
            return Side::Right;
        case Side::Top:
            return Side::Bottom;
        case Side::Bottom:
            return Side::Top;
        default:
            return Side::Null;
    }
}

// Null for a place outside the board, so callers can ask for a footprint that hangs over the edge
// and skip the gaps.
Slot* Cell(int x, int y) {
    const BoardManager* board = BoardManager::main.get();
    return board && board->IsInvalidCoordi(x, y) ? board->GetSlot(x, y) : nullptr;
}

bool IsJellyLevel() {
    const MapData* level = MapData::main.get();
    return level && level->target == GoalTarget::Jelly;
}
}  // namespace

void LargeCandyMixEffect::SetOrderRollingMoveBlock(Side side, std::vector<Offset>& front,
                                                   std::vector<Offset>& back) const {
    front = Edge(side, size);
    // What trails in one direction is what leads in the opposite one, so no separate tables are
    // needed.
    back = Edge(Opposite(side), size);
}

void LargeCandyMixEffect::OnSpawned(engine::SpawnPool* pool) {
    BombMixEffect::OnSpawned(pool);
    // The object is reused from a pool, so the paint, the recorded cells and the held slots of the
    // last roll must not carry over.
    size = 3;
    IsPaintedJelly = false;
    listTrampledSlotGravity.clear();
    holdingSlotA.reset();
    holdingSlotB.reset();
}

void LargeCandyMixEffect::OnDespawned(engine::SpawnPool* pool) {
    BombMixEffect::OnDespawned(pool);
    // Covers a despawn in the middle of a roll too, when the sound still loops and the roller is
    // still out. After End the roller reference is already empty.
    StopLoop(rollingSound);
    GiveBackTo(GamePools::PoolGameBlocks(), objRollingCandy.get());
    objRollingCandy.reset();
}

void LargeCandyMixEffect::Rolling(Side sideDirection, Slot* a, Slot* b) {
    // The start cell and its paint are read before ParentRemove; from then on the roll works with
    // these stored coordinates and not with the holder.
    if (const Slot* cell = HolderCell()) {
        startSlotX = cell->x;
        startSlotY = cell->y;
        IsPaintedJelly = cell->IsPaintedJelly;
    }
    holdingSlotA = a;
    holdingSlotB = b;
    if (GameMain* game = GameMain::main.get()) ++game->rolling;
    ParentRemove();
    StartRoutine(StartRolling(sideDirection));
    SoundSFX::PlayCap(SFXIndex::CandyBombStart);
    rollingSound = SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingLoop, true);
}

// The cells around a centre, column by column from the left and each from the top down. In the
// corner (0, 0) at most four remain: (0, 1), (0, 0), (1, 1) and (1, 0).
std::vector<Slot*> LargeCandyMixEffect::Footprint(int x, int y) const {
    std::vector<Slot*> cells;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = 1; dy >= -1; --dy)
            if (Slot* cell = Cell(x + dx, y + dy)) cells.push_back(cell);
    return cells;
}

// Can only switch the paint on, never off. It has to run before the crush of the same cells, since
// Crush passes the flag along.
template <typename Cells>
void LargeCandyMixEffect::TestPaint(int x, int y, const Cells& offsets) {
    if (!IsJellyLevel()) return;
    for (const Offset& o : offsets)
        if (const Slot* cell = Cell(x + o[0], y + o[1]); cell && cell->IsPaintedJelly) IsPaintedJelly = true;
}

void LargeCandyMixEffect::Crush(const Slot& cell) const {
    if (BoardManager* board = BoardManager::main.get())
        board->SlotCrush(cell.x, cell.y, false, ScoreType::Match3, true, 0, id, Side::Null, IsPaintedJelly, -1);
}

bool LargeCandyMixEffect::IsRecorded(const Slot* cell) const {
    return std::any_of(listTrampledSlotGravity.begin(), listTrampledSlotGravity.end(),
                       [cell](const engine::Ref<Slot>& r) { return r.get() == cell; });
}

// The list holds a cell once even if the candy covers it repeatedly, but gravity is paused on each
// call.
void LargeCandyMixEffect::Record(Slot* cell) {
    if (!IsRecorded(cell)) listTrampledSlotGravity.emplace_back(cell);
    cell->PauseGravity(0);
}

engine::Routine LargeCandyMixEffect::StartRolling(Side side) {
    engine::Vector3 at = transform()->position();
    at.z -= 1;
    if (engine::GameObject* make = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyMake)) {
        make->transform()->SetPosition(at);
        if (engine::SpawnPool* pool = GamePools::PoolGameBlocks()) pool->Despawn(make->transform(), 0.5f);
    }
    co_await engine::Seconds{0.3f};

    // The two held slots are let go here; those under the candy are paused again by Record a frame
    // later.
    if (Slot* cell = holdingSlotA.get()) cell->ResumeGravity();
    if (Slot* cell = holdingSlotB.get()) cell->ResumeGravity();
    static constexpr std::array<Offset, 9> square{
        {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}};
    TestPaint(startSlotX, startSlotY, square);
    co_await engine::NextFrame{};

    for (Slot* cell : Footprint(startSlotX, startSlotY)) {
        Crush(*cell);
        Record(cell);
    }
    co_await engine::Seconds{0.2f};

    objRollingCandy = SpawnStringBlock::GetSpawnBlockObject(SpawnStringBlockType::LargeCandyRolling);
    if (engine::GameObject* roller = objRollingCandy.get()) {
        roller->transform()->SetPosition(transform()->position());
        // A pooled roller may come back with the scale of its last use.
        roller->transform()->SetLocalScale(engine::Vector3::one());
    }
    co_await RollingRoutine(side);
}

engine::Routine LargeCandyMixEffect::RollingRoutine(Side side) {
    BoardManager* board = BoardManager::main.get();
    const MapBoardData* model = board ? board->boardData : nullptr;
    int dx = 0, dy = 0;
    float angle = 0;
    switch (side) {
        // Angle 0 belongs to a roll upward and positive angles turn counterclockwise, hence -90
        // for the right.
        case Side::Top:
            dy = 1;
            angle = 0;
            break;
        case Side::Bottom:
            dy = -1;
            angle = 180;
            break;
        case Side::Right:
            dx = 1;
            angle = -90;
            break;
        case Side::Left:
            dx = -1;
            angle = 90;
            break;
        default:
            break;
    }
    if (!model) {
        // Even without board data End must run, or the rolling counter would stay raised and the
        // effect would stay out of its pool.
        End();
        co_return;
    }
    if (engine::GameObject* roller = objRollingCandy.get()) {
        engine::Transform* t = roller->transform();
        // Only the first child is turned, if there is one; the move below acts on the roller
        // itself.
        if (t->childCount() > 0) t = t->GetChild(0);
        t->SetLocalRotationZ(angle);
    }
    // The footprint stays on the board along the rolling axis only; a centre already beyond that
    // bound (row 0 rolling down, say), or a side that is no straight side, stops it at once.
    const int start = dx != 0 ? startSlotX : startSlotY;
    // The last centre whose footprint still fits: with width 9 it is 7, covering columns 6 to 8.
    const int last = (dx != 0 ? model->width : model->height) - 2;
    const int step = dx != 0 ? dx : dy;
    // A start exactly on the last fitting centre does not count as stopped: it takes no step but
    // still gets the closing crush.
    const bool stoppedAtOnce = step == 0 || (step > 0 ? start >= last + 1 : start <= 0);
    int target = start;
    // Aims far past the edge and lets the clamp cut it back. With width 9 and start 3, a roll to
    // the right ends at 7 after four steps, one to the left at 1 after two.
    if (!stoppedAtOnce) target = std::clamp(start + step * MapData::MaxWidth, 1, std::max(1, last));
    // The loop below ends only when the centre equals the target, so a target behind the start
    // would never be reached.
    if (step > 0 ? target < start : target > start) target = start;

    // One index runs through both lists below, so the two edges must have the same number of
    // cells.
    const std::vector<Offset> lead = Edge(side, 3), trail = Edge(Opposite(side), 3);
    int x = startSlotX, y = startSlotY;
    while ((dx != 0 ? x : y) != target) {
        const int px = x, py = y;
        x += dx;
        y += dy;
        if (engine::GameObject* roller = objRollingCandy.get()) {
            engine::Vector3 at = board->GetSlotPosition(x, y);
            at.z -= 1;
            // The linear move lasts as long as the wait after it, so the candy arrives just as the
            // new cells are crushed.
            engine::TransformTweens::DOMove(roller->transform(), at, RollingMoveDelay)->SetEase(engine::Ease::Linear);
        }
        if (engine::Camera* camera = engine::Camera::main())
            engine::TransformTweens::DOShakePosition(camera->transform(), 0.2f, 0.1f, 10, 90, false, true);
        co_await engine::Seconds{RollingMoveDelay};

        TestPaint(x, y, lead);
        for (std::size_t i = 0; i < lead.size(); ++i) {
            // Leading cells count from the new centre, trailing ones from the old. Rolling right
            // from centre 3 to 4, the footprint goes from columns 2 to 4 to columns 3 to 5: column
            // 5 is crushed and held, column 2 may fall again.
            Slot* leading = Cell(x + lead[i][0], y + lead[i][1]);
            if (leading) Crush(*leading);
            if (Slot* trailing = Cell(px + trail[i][0], py + trail[i][1])) trailing->ResumeGravity();
            if (leading) Record(leading);
        }
    }

    static constexpr std::array<Offset, 9> square{
        {{-1, 1}, {-1, 0}, {-1, -1}, {0, 1}, {0, 0}, {0, -1}, {1, 1}, {1, 0}, {1, -1}}};
    TestPaint(x, y, square);
    co_await engine::NextFrame{};
    for (Slot* cell : Footprint(x, y)) {
        // The resting candy crushes its whole footprint once more. If it never could roll,
        // StartRolling has already done that.
        if (!stoppedAtOnce) Crush(*cell);
        // Resumes only cells this effect has paused itself; those passed earlier were released
        // step by step.
        if (IsRecorded(cell)) cell->ResumeGravity();
    }
    End();
}

void LargeCandyMixEffect::End() {
    engine::Vector3 at = transform()->position();
    if (engine::GameObject* roller = objRollingCandy.get()) {
        at = roller->transform()->position();
        // The position is taken and the tweens are stopped before the roller goes back, or a
        // running move would drag the pooled object along.
        engine::Tweens::Kill(roller->transform());
    }
    GiveBackTo(GamePools::PoolGameBlocks(), objRollingCandy.get());
    objRollingCandy.reset();
    listTrampledSlotGravity.clear();
    SlotGravity::Reshading();
    if (engine::GameObject* crush = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::LargeCandyCrush)) {
        crush->transform()->SetPosition(at);
        if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(crush->transform(), 0.6f);
    }
    if (GameMain* game = GameMain::main.get()) {
        // Counterpart of the increment in Rolling.
        --game->rolling;
        game->EventCounter();
    }
    StopLoop(rollingSound);
    SoundSFX::Play(SFXIndex::CandyBombCandyBombMixRollingEnd);
    DespawnToBlocks();
}
