// The play controller's after-turn board movers: rail loops carry their contents one cell on,
// moving parts slide between their two places, rotating parts turn a quarter turn.
#include <cmath>

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "board/SlotGenerator.h"
#include "board/SlotGravity.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "frame/SFXIndex.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "pieces/ChocolateJail.h"
#include "pieces/GreenSlimeChild.h"
#include "play/GameMain.h"

namespace {
// Cells of one column get consecutive keys, so (2, 3) becomes 2 * MaxHeight + 3. A key is unique
// only while y stays within 0..MaxHeight - 1. It has to match the keys of board->slots, which the
// rotation looks up and fills with it.
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}

// The cell beside a rail cell that a piece arriving through a portal slides in from.
BoardPosition PortalEntry(const Slot& n, int picture) {
    // The rail picture of the arrival cell decides the side. An unlisted picture gives the cell
    // itself, so the piece then appears in place without a slide.
    switch (picture) {
        case 1:
        case 6:
        case 11:
            return {n.x - 1, n.y};
        case 2:
        case 8:
        case 9:
            return {n.x + 1, n.y};
        case 3:
        case 7:
        case 10:
            return {n.x, n.y + 1};
        case 4:
        case 5:
        case 12:
            return {n.x, n.y - 1};
        default:
            return {n.x, n.y};
    }
}

// An obstacle that holds the piece under it switches the fall of its own cell off.
bool StopsFall(const BlockInterface* block) {
    // An empty cell or a block already being destroyed does not count, so the fall of such a cell
    // is switched on.
    return block && !block->destroying && MapData::IsBlockTypeIncludingChip(block->blockType);
}

// Moves the sprites under root from one sorting layer to another; gives those it moved.
std::vector<engine::Ref<engine::SpriteRenderer>> MoveSpritesBetweenLayers(engine::GameObject* root, const char* from,
                                                                          const char* to) {
    // The result holds references, not plain pointers, because the rotation keeps it over several
    // waits and tests each entry before putting the sprite back on its old layer.
    std::vector<engine::Ref<engine::SpriteRenderer>> moved;
    for (engine::SpriteRenderer* r : root->GetComponentsInChildren<engine::SpriteRenderer>(true))
        if (r->sortingLayerName() == from) {
            r->SetSortingLayerName(to);
            moved.emplace_back(r);
        }
    return moved;
}

// Generators belong to cells: a slot on a cell with a drop list generates, any other does not.
void BindGeneratorToCell(Slot* slot, const MapBoardData& model) {
    // The cell is read from the slot, so slot->x and slot->y must already name the place it landed
    // on. The model's drop lists are keyed by cell and do not turn with the slots.
    const BoardPosition cell(slot->x, slot->y);
    const bool generates = model.dicGeneratorDropBlock.count(cell) || model.dicGeneratorSpecialDropBlock.count(cell);
    SlotGenerator* generator = slot->GetComponent<SlotGenerator>();
    if (generates) {
        if (!generator) generator = slot->gameObject()->AddComponent<SlotGenerator>();
        generator->slot = slot;
        generator->slotForChip = slot->slotForChip;
        generator->SetEnabled(true);
    } else if (generator) {
        // The component is switched off rather than removed, so a later turn that brings the slot
        // onto a cell with a drop list finds it and enables it again.
        generator->SetEnabled(false);
    }
    slot->generator = generates;
}
}  // namespace

void GameMain::CheckRescueGingerManAll() {
    // The scan of the whole board is skipped once no ginger man is left to rescue.
    if (countOfEachTargetCount[static_cast<std::size_t>(CollectBlockType::RescueGingerMan)] <= 0) return;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) CheckRescueGingerMan(x, y);
}

// ---- rails ---------------------------------------------------------------------------------

engine::Routine GameMain::DoMoveRailBoard() {
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    BoardManager* board = BoardManager::main.get();
    isPlaying = false;
    // animate is a counter, so overlapping movers can each hold it; every way out after this line
    // needs its own decrement.
    ++animate;
    isLockDrop = true;
    std::vector<engine::Ref<Slot>> walked;
    if (board && board->boardData) {
        for (const engine::Ref<Slot>& start : board->listRailStartSlot) {
            Slot* s0 = start.get();
            if (!s0) continue;
            // The contents of the start slot are taken in hand first. Each step then puts down
            // what is in hand and picks up what the next slot held. With a, b, c on the loop A, B,
            // C, slot B gets a, C gets b and finally A gets c.
            engine::Ref<Chip> chip = s0->GetChip();
            engine::Ref<BlockInterface> block = s0->block;
            bool fall = s0->gravity;
            Slot* from = s0;
            for (Slot* n = s0->railNextSlot.get(); n; n = n->railNextSlot.get()) {
                // These must be read before the setters below overwrite them, or the old contents
                // of this slot would be lost to the next one.
                const engine::Ref<Chip> ownChip = n->GetChip();
                const engine::Ref<BlockInterface> ownBlock = n->block;
                const bool ownFall = n->gravity;
                // The block keeps a pointer to its slot, which has to follow it to the new cell.
                if (BlockInterface* b = block.get()) b->slot = n;
                n->SetChip(chip.get());
                n->SetBlock(block.get());
                n->SetGravity(fall);
                // Neighbouring cells are exactly 1 apart in this sum, so more means a portal: (2,
                // 3) to (7, 3) gives 5. The pieces are first set beside the arrival cell, so they
                // slide in by one cell instead of flying across the board.
                if (std::abs(n->x - from->x) + std::abs(n->y - from->y) > 1) {
                    const BoardPosition entry = PortalEntry(*n, board->boardData->railImage[n->x][n->y]);
                    const engine::Vector3 at = board->GetSlotPosition(entry.x, entry.y);
                    if (Chip* c = chip.get()) c->transform()->SetPosition(at);
                    if (BlockInterface* b = block.get()) b->transform()->SetPosition(at);
                }
                // The slots themselves stay where they are; only the chip and block travel to the
                // slot's position.
                const engine::Vector3 target = n->transform()->position();
                if (Chip* c = chip.get())
                    engine::TransformTweens::DOMove(c->transform(), target, MoveRailAnimationDuration);
                if (BlockInterface* b = block.get())
                    engine::TransformTweens::DOMove(b->transform(), target, MoveRailAnimationDuration);
                walked.push_back(n);
                chip = ownChip;
                block = ownBlock;
                fall = ownFall;
                from = n;
                // Tested at the end of the step, so the start slot still receives the last
                // contents. Without the test a closed loop would never finish.
                if (n == s0) break;
            }
        }
        // A cell's fall component is off exactly while an obstacle holding its piece stands in it,
        // and such an obstacle keeps the component of the cell it stands on now.
        for (const engine::Ref<Slot>& ref : walked)
            if (Slot* slot = ref.get()) {
                // On an empty cell both casts give null and StopsFall is false, so its fall
                // component is enabled.
                BlockInterface* block = slot->block.get();
                if (auto* jail = dynamic_cast<ChocolateJail*>(block)) jail->gravity = slot->slotGravity;
                if (auto* child = dynamic_cast<GreenSlimeChild*>(block)) child->gravity = slot->slotGravity;
                if (SlotGravity* g = slot->slotGravity.get()) g->SetEnabled(!StopsFall(block));
            }
    }
    // Waits as long as the slides last, so the reshading and the release of the drop lock come
    // after the pieces have arrived.
    co_await engine::Seconds{MoveRailAnimationDuration};
    SlotGravity::Reshading();
    isPlaying = true;
    isLockDrop = false;
    --animate;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
}

// ---- moving parts --------------------------------------------------------------------------

std::vector<GameMain::FromToCoordinate> GameMain::GetMovingPathEachSlot(const MapDataMovingSlot& part) const {
    // Lists one step per cell, leading edge first, so that a cell is vacated before the one behind
    // it moves in. A part 2 wide and 1 high going from (1, 5) to (2, 5) gives (2, 5) to (3, 5),
    // then (1, 5) to (2, 5). An empty size gives an empty path.
    std::vector<FromToCoordinate> path;
    if (part.width <= 0 || part.height <= 0) return path;
    // On the way back start and target change roles, and the rest of the method works from the
    // swapped values.
    const bool back = part.isMoveReverse();
    const int fromX = back ? part.targetX : part.startX, fromY = back ? part.targetY : part.startY;
    const int toX = back ? part.startX : part.targetX, toY = back ? part.startY : part.targetY;
    const int dx = toX - fromX, dy = toY - fromY;
    for (int i = 0; i < part.width; ++i) {
        const int x = dx > 0 ? fromX + part.width - 1 - i : fromX + i;
        for (int k = 0; k < part.height; ++k) {
            // fromY is the top row and the part reaches downwards from it. With height 3 and fromY
            // 5, a downward move visits rows 3, 4, 5 and any other move 5, 4, 3.
            const int y = dy < 0 ? fromY - part.height + 1 + k : fromY - k;
            path.push_back({x, y, x + dx, y + dy});
        }
    }
    return path;
}

// Starts the slides of all due parts together, waits once, then brings outlines, generator marks
// and drop lists into line with the new cells. firstMove also moves the parts that are not
// triggered during play.
engine::Routine GameMain::DoMoveBoard(bool firstMove) {
    engine::Debug::Log("DoMoveBoard");
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    if (isGameResult) co_return;
    isPlaying = false;
    ++animate;
    isLockDrop = true;
    // This list is a member and still holds the steps of the previous move.
    moveGeneratorPosition.clear();
    BoardManager* board = BoardManager::main.get();
    MapBoardData* model = board ? board->boardData : nullptr;
    std::vector<MapDataMovingSlot*> moved;
    if (model)
        for (MapDataMovingSlot& part : model->listMovingSlot) {
            if (!part.IsTriggerOnGamePlay() && !firstMove) continue;
            SoundSFX::Play(SFXIndex::GameBoardMove);
            const std::vector<FromToCoordinate> path = GetMovingPathEachSlot(part);
            for (const FromToCoordinate& step : path) {
                // Each step overwrites the waiting time, so the single wait below uses the time
                // returned by the last one.
                waitingTimeOfMoveBoard = board->MoveSlot(step.FromX, step.FromY, step.ToX, step.ToY,
                                                         waitingTimeMovingBoardByOne, engine::Ease::OutQuad);
                moveGeneratorPosition.emplace_back(BoardPosition(step.FromX, step.FromY),
                                                   BoardPosition(step.ToX, step.ToY));
            }
            if (!path.empty()) moved.push_back(&part);
        }
    // Steps exist only if there was a board with data, so board is not null in here. With no steps
    // there is nothing to wait for or redraw.
    if (!moveGeneratorPosition.empty()) {
        board->OffBoardOutline();
        co_await engine::Seconds{waitingTimeOfMoveBoard};
        // The board may have been replaced during the wait. The pointers in moved lead into the
        // list of the old model, so they are used only if that same model is still in place.
        if ((board = BoardManager::main.get()) && board->boardData == model) {
            board->DrawBoardOutline();
            board->FadeBoardOutline(true);
            for (MapDataMovingSlot* part : moved) {
                part->MoveEndGamePlay();
                board->DrawMovingSlotOutlineEffect(*part);
            }
            // The steps are replayed in path order, which matters here too: a leading cell hands
            // its mark and lists on before the cell behind it needs the place.
            for (const auto& move : moveGeneratorPosition) {
                const auto& from = move.first;
                const auto& to = move.second;
                auto& marks = board->bringDownGenerator;
                const auto fx = static_cast<std::size_t>(from.x), fy = static_cast<std::size_t>(from.y);
                const auto tx = static_cast<std::size_t>(to.x), ty = static_cast<std::size_t>(to.y);
                // The casts turn a negative coordinate into a huge index, so these upper bounds
                // reject it as well.
                if (fx < marks.size() && tx < marks.size() && fy < marks[fx].size() && ty < marks[tx].size() &&
                    marks[fx][fy]) {
                    marks[tx][ty] = true;
                    marks[fx][fy] = false;
                }
                // The list is copied out before the erase, which makes the iterator invalid. If
                // the target cell already has a list, both stay as they are. The parameter is
                // generic so that one lambda serves both maps.
                auto carry = [&from, &to](auto& lists) {
                    const auto found = lists.find(from);
                    if (found == lists.end() || lists.count(to)) return;
                    auto list = found->second;
                    lists.erase(found);
                    lists.emplace(to, std::move(list));
                };
                carry(board->dicGeneratorDrop);
                carry(board->dicGeneratorSpecialDrop);
            }
            board->RefreshNearSlots();
            CheckRescueGingerManAll();
        }
    }
    // Released outside the branches above, so play resumes even when nothing moved or the board
    // was replaced.
    isPlaying = true;
    isLockDrop = false;
    --animate;
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
}

// ---- rotating parts ------------------------------------------------------------------------

engine::Routine GameMain::DoRotationBoard(bool firstMove) {
    // Each part turns in a routine of its own, so several turn side by side. Those routines hold a
    // reference into listRotationSlot over their waits, so that list must not grow or shrink
    // meanwhile.
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
    BoardManager* board = BoardManager::main.get();
    if (!isGameResult && board && board->boardData)
        for (MapDataRotationSlot& part : board->boardData->listRotationSlot)
            StartRoutine(DoRotationBoardEachBoard(part, firstMove));
    co_await QbUtils::WaitFor([] { return CanIWait(); }, 0.1f);
}

// Hangs the slots of a square part under a temporary centre object, so that turning this one
// object turns them all. The source entries are emptied before the turn, and the landing entries
// are filled after it from the recorded landings.
engine::Routine GameMain::DoRotationBoardEachBoard(MapDataRotationSlot& part, bool firstMove) {
    BoardManager* board = BoardManager::main.get();
    if ((!part.IsTriggerOnGamePlay() && !firstMove) || !board || !board->boardData || !board->slotGroup) co_return;
    MapBoardData* model = board->boardData;
    isPlaying = false;
    ++animate;
    engine::GameObject* center = engine::GameObject::Create("rotation_center", board->slotGroup->transform());
    engine::Vector3 pivot = board->GetSlotPosition(part.centerX, part.centerY);
    // A grid part turns about a corner between cells, not about a cell: centre (4, 4) moves half a
    // cell back on both axes, to 3.5, 3.5.
    if (part.isGrid) pivot = pivot - (board->GetSlotPosition(1, 1) - board->GetSlotPosition(0, 0)) * 0.5f;
    center->transform()->SetPosition(pivot);
    const engine::Ref<engine::GameObject> centerRef = center;
    SoundSFX::PlayCap(SFXIndex::GameBoardRotate);
    // Angles grow counterclockwise, so 270 ends where a quarter turn clockwise does.
    const float angle = part.isClockwork ? 270.0f : 90.0f;

    // Top() is the highest row that belongs to the part: with Top 7 and size 3 the rows are 5 to
    // 7.
    const int size = part.size, left = part.Left(), bottom = part.Top() - size + 1;
    // Records what arrives where. The chip and block numbers cannot be written to the model during
    // the loop, because a target cell may be a source that is still to be read.
    struct Landing {
        engine::Ref<Slot> slot;
        int x = 0, y = 0, chip = 0;
        IBlockType block = IBlockType::None;
    };
    std::vector<Landing> landings;
    for (int u = 0; u < size; ++u)
        for (int v = 0; v < size; ++v) {
            const int sx = left + u, sy = bottom + v;
            // Offsets inside the square after the quarter turn. With size 3, clockwise takes (0,
            // 0) to (0, 2), then (2, 2), then (2, 0); counterclockwise takes (0, 0) to (2, 0).
            const int du = part.isClockwork ? v : size - 1 - v, dv = part.isClockwork ? size - 1 - u : u;
            const int dx = left + du, dy = bottom + dv;
            if (sx < 0 || sy < 0 || sx >= MapData::MaxWidth || sy >= MapData::MaxHeight || dx < 0 || dy < 0 ||
                dx >= MapData::MaxWidth || dy >= MapData::MaxHeight)
                continue;
            const auto entry = board->slots.find(SlotKey(sx, sy));
            // A hole turns with the part too, so its target cell loses its slot flag. Whether a
            // source has a slot is asked of board->slots, so writing model->slots at once does not
            // disturb later sources.
            if (entry == board->slots.end()) {
                model->slots[dx][dy] = false;
                continue;
            }
            Landing landing{entry->second, dx, dy, model->chips[sx][sy], model->blocks[sx][sy]};
            if (Slot* slot = entry->second.get()) {
                // The slot gets its new coordinates before it has visibly moved;
                // BindGeneratorToCell relies on them after the turn.
                slot->x = dx;
                slot->y = dy;
                slot->transform()->SetParent(center->transform());
                // Chips and blocks are turned to 0 while their slot turns, so they end upright.
                // The delay matches the 0.24 seconds in which the part is first scaled up.
                if (Chip* c = slot->GetChip())
                    engine::TransformTweens::DORotate(c->transform(), 0, RoationBoardAnimationDuration)
                        ->SetDelay(0.24f);
                if (BlockInterface* b = slot->GetBlock())
                    engine::TransformTweens::DORotate(b->transform(), 0, RoationBoardAnimationDuration)
                        ->SetDelay(0.24f);
            }
            model->slots[dx][dy] = true;
            landings.push_back(std::move(landing));
            board->SetSlotEntry(entry->first, nullptr);
        }

    board->FadeBoardOutline(false);
    // Must follow the loop, since only sprites already hanging under the centre are found.
    const std::vector<engine::Ref<engine::SpriteRenderer>> lifted =
        MoveSpritesBetweenLayers(center, "Default", "GameEffect");
    engine::TransformTweens::DOScale(center->transform(), 1.2f, 0.24f)->SetEase(engine::Ease::OutBack);
    co_await engine::Seconds{0.24f};
    if (centerRef) engine::TransformTweens::DOLocalRotate(centerRef->transform(), angle, RoationBoardAnimationDuration);
    co_await engine::Seconds{RoationBoardAnimationDuration + 0.1f};
    if (centerRef) engine::TransformTweens::DOScale(centerRef->transform(), 1.0f, 0.24f);
    co_await engine::Seconds{0.24f};
    // The landings describe a board that is no longer there, so nothing is written, but the
    // animation count is still given back.
    if (!centerRef || BoardManager::main.get() != board || board->boardData != model) {
        --animate;
        co_return;
    }
    // Only the sprites lifted for the turn go back; effects that were on top stay there.
    for (const engine::Ref<engine::SpriteRenderer>& r : lifted)
        if (r) r->SetSortingLayerName("Default");

    // All sources have been read by now, so the model can be overwritten. This also covers
    // landings whose slot has vanished, which the next loop skips.
    for (const Landing& landing : landings) {
        model->chips[landing.x][landing.y] = landing.chip;
        model->blocks[landing.x][landing.y] = landing.block;
    }
    for (const Landing& landing : landings) {
        Slot* slot = landing.slot.get();
        if (!slot) continue;
        board->SetSlotEntry(SlotKey(landing.x, landing.y), slot);
        BindGeneratorToCell(slot, *model);
        engine::Transform* t = slot->transform();
        t->SetParent(board->slotGroup->transform());
        // The turn leaves small rounding errors, such as 3.9999 for 4. Rounding works because
        // slots sit on whole units under slotGroup; z is left alone.
        engine::Vector3 local = t->localPosition();
        local.x = std::nearbyint(local.x);
        local.y = std::nearbyint(local.y);
        t->SetLocalPosition(local);
        // The slot arrives turned with the centre, and its pieces were turned against it to look
        // upright. Both are set to 0, or the pieces would stand tilted in the straightened slot.
        t->SetLocalRotationZ(0);
        if (Chip* c = slot->GetChip()) c->transform()->SetLocalRotationZ(0);
        if (BlockInterface* b = slot->GetBlock()) b->transform()->SetLocalRotationZ(0);
    }
    board->DrawBoardOutline();
    board->FadeBoardOutline(true);
    part.ClearEffects();
    board->DrawRotationSlotOutlineEffect(part);
    board->RefreshNearSlots();
    // Destroyed only after the slots hang under slotGroup again, as children go with their parent.
    engine::Object::Destroy(centerRef.get());
    CheckRescueGingerManAll();

    co_await engine::Seconds{0.2f};
    part.MoveEndGamePlay();
    isPlaying = true;
    --animate;
}
