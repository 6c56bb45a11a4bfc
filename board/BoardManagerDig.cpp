// The board owner's digging scroll: the 9 x 9 window moves a line at a time over the level's
// layout, the leading line sliding out and a new line of cells entering at the far edge.
#include <algorithm>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/SlotGenerator.h"
#include "board/SlotGravity.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "engine/tween/TransformTweens.h"
#include "frame/SoundSFX.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "play/GameMain.h"

namespace {
// Serves as the last index of rows as well as columns, which holds only while the window is
// square: 8 for 9 x 9.
constexpr int kLast = MapData::MaxWidth - 1;

// Columns come first: with nine rows, cell (2, 3) has key 2 * 9 + 3 = 21. The same number is the
// key in slots and the index in slotGrid_, so both must use this order.
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}

int2 Step(const MapData* level) {
    return level ? level->GetDiggingDirectionXYDelta() : int2{};
}

float MovingTime() {
    const GameMain* game = GameMain::main.get();
    return game ? game->movingSlotTime : BoardManager::MOVING_SLOT_TIME;
}

engine::Ease MovingEase() {
    const GameMain* game = GameMain::main.get();
    return game ? game->movingSlotEase : engine::Ease::Linear;
}

// Block kinds that share their cell with a piece, so DigCreateChip fills the cell although it has
// a block.
bool HoldsPiece(IBlockType kind) {
    return kind == IBlockType::ChocolateJail || kind == IBlockType::GreenSlimeChild;
}
}  // namespace

bool BoardManager::IsDigBlock(int x, int y) const {
    if (!boardData || x < 0 || y < 0 || x >= boardData->width || y >= boardData->height) return false;
    if (!boardData->slots[x][y]) return false;
    const int kind = static_cast<int>(boardData->blocks[x][y]);
    // The test goes by the enum's numbers, both ends included: 35 counts, 36 does not. Renumbering
    // IBlockType would change which blocks count.
    return (kind >= 21 && kind <= 35) || (kind >= 42 && kind <= 50);
}

int BoardManager::SearchHighestDigBlock() const {
    const MapData* level = level_.get();
    if (!level) return 0;
    // The distance is counted along the scroll axis from the edge the direction starts at: in
    // direction 2 a block at y = 2 counts as 8 - 2 = 6. A window without dig blocks gives 0, the
    // same as one whose only block lies at distance 0.
    int found = -1;
    for (int x = 0; x < MapData::MaxWidth; ++x)
        for (int y = 0; y < MapData::MaxHeight; ++y) {
            if (!IsDigBlock(x, y)) continue;
            switch (level->diggingScrollDirection) {
                case 1:
                    found = std::max(found, y);
                    break;
                case 2:
                    found = std::max(found, kLast - y);
                    break;
                case 3:
                    found = std::max(found, x);
                    break;
                case 4:
                    found = std::max(found, kLast - x);
                    break;
                default:
                    break;
            }
        }
    return std::max(found, 0);
}

bool BoardManager::DigCheckLineDataIndexEnd() const {
    const MapData* level = level_.get();
    if (!level) return false;
    switch (level->diggingScrollDirection) {
        case 1:
        case 2:
            // The end is reached only past the size: with heightDig 20, index 20 is still allowed
            // and 21 is the end.
            return level->heightDig < level->currentLineDataIndex;
        case 3:
        case 4:
            return level->widthDig < level->currentLineDataIndex;
        default:
            return false;
    }
}

void BoardManager::DigAddUpLineDataIndex() {
    if (level_) ++level_->currentLineDataIndex;
}

engine::Routine BoardManager::ProcessDigMoveNextLine() {
    if (isProcessDigBoard) co_return;
    // A layout of no known direction never scrolls (warned at the board build): without this the
    // digging check, which finds no dig block in such a window, would ask for lines for ever.
    if (!level_ || level_->diggingScrollDirection < 1 || level_->diggingScrollDirection > 4) co_return;
    co_await engine::NextFrame{};
    // The index goes up before the scroll because the new cells find their place in the layout
    // through it. At the end of the layout it stays raised and nothing moves.
    DigAddUpLineDataIndex();
    if (DigCheckLineDataIndexEnd()) co_return;
    if (CPanelGameUI* panel = CPanelGameUI::Instance())
        panel->EnableGameCameraMasking(CPanelGameUI::GameCameraMaskingType::Digging);
    // ProcessDigBoard clears isProcessDigBoard and lifts the mask before it returns, so the nested
    // call below passes the guard at the top and masks again for its own line.
    co_await ProcessDigBoard();
    GameMain* game = GameMain::main.get();
    if (game && game->CheckDiggingCondition()) co_await ProcessDigMoveNextLine();
}

engine::Routine BoardManager::ProcessDigBoard() {
    isProcessDigBoard = true;
    SoundSFX::Play(SFXIndex::DigLine);
    const int direction = level_ ? level_->diggingScrollDirection : 0;
    // MoveSlot overwrites its target, so each cell has to be emptied before the one behind it
    // moves in. The loops therefore start at the leading edge: direction 1 takes rows 8 down to 0
    // and direction 3 columns 8 down to 0, while 2 and 4 count upwards.
    switch (direction) {
        case 1:
            for (int x = 0; x <= kLast; ++x)
                for (int y = kLast; y >= 0; --y) DigExecuteForLoopContents(x, y);
            break;
        case 3:
            for (int x = kLast; x >= 0; --x)
                for (int y = 0; y <= kLast; ++y) DigExecuteForLoopContents(x, y);
            break;
        case 2:
        case 4:
            for (int x = 0; x <= kLast; ++x)
                for (int y = 0; y <= kLast; ++y) DigExecuteForLoopContents(x, y);
            break;
        default:
            break;
    }
    // Each slot moves one cell, and MoveSlot scales its time by the cube root of the distance, so
    // a distance of 1 takes exactly this long.
    co_await engine::Seconds{MovingTime()};
    if (CPanelGameUI* panel = CPanelGameUI::Instance()) panel->DisableGameCameraMasking();
    isProcessDigBoard = false;
}

bool BoardManager::DigCheckRangeOut(int x, int y) const {
    const int2 d = Step(level_.get());
    const int tx = x + d.x, ty = y + d.y;
    return tx < 0 || tx > kLast || ty < 0 || ty > kLast;
}

void BoardManager::DigExecuteForLoopContents(int x, int y) {
    if (DigCheckRangeOut(x, y)) {
        // The routine's part before its wait has to be done before the next cell moves in, or it
        // would clear the entries of the slot that has just arrived.
        StartRoutine(ProcessDigDestroySlot(x, y));
        return;
    }
    const int2 d = Step(level_.get());
    MoveSlot(x, y, x + d.x, y + d.y, MovingTime(), MovingEase());
    // Only the entering line goes on. Its old slot has just moved away, which DigCreateSlot needs,
    // as it gives up on a cell still marked as filled.
    if (!level_ || !level_->DigCheckLastLine(x, y)) return;
    // The slot comes first: the other three steps depend on its cell being marked or on the slot
    // itself, and the piece is made at the slot's position outside the window.
    Slot* made = DigCreateSlot(x, y);
    DigCreateBlock(x, y);
    DigCreateChip(x, y);
    DigCreatePowerups(x, y);
    RefreshNearSlots();
    SlotGravity::Reshading();
    // The slide starts once the contents are in place, with the same time and ease as the moving
    // slots, so the new line enters together with them.
    if (made)
        engine::TransformTweens::DOMove(made->transform(), GetSlotPosition(x, y), MovingTime())->SetEase(MovingEase());
}

engine::Routine BoardManager::ProcessDigDestroySlot(int x, int y) {
    const int2 d = Step(level_.get());
    // Both slots are fetched while the tables still name them. The second stands one cell behind
    // and will have moved into this cell when the wait is over.
    engine::Ref<Slot> from = GetSlot(x, y);
    engine::Ref<Slot> to = GetSlot(x - d.x, y - d.y);
    DigDestroySlotData(x, y);
    const float time = MovingTime();
    if (from)
        engine::TransformTweens::DOMove(from->transform(), GetSlotPosition(x + d.x, y + d.y), time)
            ->SetEase(MovingEase());
    co_await engine::Seconds{time};
    DigDestroySlot(from.get(), to.get());
}

void BoardManager::DigDestroySlotData(int x, int y) {
    // The map and the grid hold the same slots and must be cleared together with the board data,
    // so that the slot moving in finds an empty cell.
    slots[SlotKey(x, y)] = engine::Ref<Slot>();
    slotGrid_[static_cast<std::size_t>(SlotKey(x, y))] = nullptr;
    Slot::RoadChanged();
    if (!boardData) return;
    boardData->slots[x][y] = false;
    boardData->chips[x][y] = 0;
    boardData->blocks[x][y] = IBlockType::None;
    boardData->tunnel[x][y] = 0;
}

void BoardManager::DigDestroySlot(Slot* fromSlot, Slot* toSlot) {
    if (!fromSlot || !toSlot) return;
    if (fromSlot->GetComponent<SlotGenerator>() && !toSlot->GetComponent<SlotGenerator>()) {
        // The leading edge's generator stays on its cell: it passes to the slot now standing there.
        const BoardPosition own(fromSlot->x, fromSlot->y);
        if (dicGeneratorDrop.count(own) || dicGeneratorSpecialDrop.count(own))
            toSlot->gameObject()->AddComponent<SlotGenerator>();
    }
    // Pooled objects go back first, otherwise they would be destroyed along with the slot they
    // hang under.
    ReturnPooledObjectsUnder(fromSlot->transform());
    engine::Object::DestroyImmediate(fromSlot->gameObject());
}

Slot* BoardManager::DigCreateSlot(int x, int y) {
    if (!level_ || !boardData || !slotGroup) return nullptr;
    const int2 l = level_->TransformXYConsiderCurrentLineDataIndex(x, y);
    if (boardData->slots[x][y]) return nullptr;
    // Window cells that fall outside the layout stay empty.
    if (l.x < 0 || l.y < 0 || l.x >= level_->widthDig || l.y >= level_->heightDig) return nullptr;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    engine::GameObject* go = catalogue ? catalogue->GetItem("SlotEmpty", slotGroup->transform()) : nullptr;
    Slot* slot = go ? go->GetComponent<Slot>() : nullptr;
    if (!slot) return nullptr;
    go->SetName(engine::Format("Slot_{0}x{1}", x, y));
    const int2 d = Step(level_.get());
    const float w = static_cast<float>(boardData->width), h = static_cast<float>(boardData->height);
    // Placed one step behind its cell: on a board 9 high with a step of (0, 1), row 0 starts at 0
    // - 1 - 4 = -5 offsets, one below its final -4, and slides up from there.
    go->transform()->SetLocalPosition({(static_cast<float>(x - d.x) - (w - 1) / 2) * slotoffset,
                                       (static_cast<float>(y - d.y) - (h - 1) / 2) * slotoffset, 0});
    slot->x = x;
    slot->y = y;
    // The shade follows the layout's coordinates, not the window's. With the window's, a new line
    // would get the same shades as the line before it, which has just moved one cell on.
    slot->SetSlotBackground((l.x + l.y) % 2);
    const auto lx = static_cast<std::size_t>(l.x), ly = static_cast<std::size_t>(l.y);
    boardData->rockCandyTile[x][y] = level_->rockCandyTileDig[lx][ly];
    slot->GenerateRockCandy(boardData->rockCandyTile[x][y]);
    boardData->dropDirection[x][y] = level_->dropDirectionDig[lx][ly];
    slot->SetDropDirection(boardData->dropDirection[x][y]);
    boardData->dropLock[x][y] = level_->dropLockDig[lx][ly];
    slot->SetDropLock(boardData->dropLock[x][y]);
    slot->Initialize();
    // Marked only after every early return, since DigCreateBlock, DigCreateChip and
    // DigCreatePowerups take this flag as proof that the cell has a slot.
    boardData->slots[x][y] = true;
    SetSlotEntry(SlotKey(x, y), slot);
    return slot;
}

void BoardManager::DigCreateBlock(int x, int y) {
    if (!level_ || !boardData || !boardData->slots[x][y]) return;
    const int2 l = level_->TransformXYConsiderCurrentLineDataIndex(x, y);
    if (l.x < 0 || l.y < 0 || l.x >= level_->widthDig || l.y >= level_->heightDig) return;
    CompatibleCreateBlock(x, y, level_->blocksDig[static_cast<std::size_t>(l.x)][static_cast<std::size_t>(l.y)], 0, 0);
}

void BoardManager::DigCreateChip(int x, int y) {
    if (!level_ || !boardData) return;
    const int2 l = level_->TransformXYConsiderCurrentLineDataIndex(x, y);
    if (l.x < 0 || l.y < 0 || l.x >= level_->widthDig || l.y >= level_->heightDig) return;
    const auto lx = static_cast<std::size_t>(l.x), ly = static_cast<std::size_t>(l.y);
    const IBlockType kind = level_->blocksDig[lx][ly];
    // A reference, so the corrections below are written into the level's own layout.
    int& code = level_->chipsDig[lx][ly];
    const bool plainOrHolding = kind == IBlockType::None || HoldsPiece(kind);
    // A cell without a slot, or with a block that leaves no room for a piece, is set to -1. The
    // next line then turns -1 into 0 for the holding kinds, so a ChocolateJail listed with -1
    // still gets its piece.
    if (!boardData->slots[x][y] || !plainOrHolding) code = -1;
    if (HoldsPiece(kind) && code == -1) code = 0;
    const int chip = boardData->GetChipDig(l.x, l.y);
    // Negative codes, 9 and 10 make no simple piece here.
    if (chip < 0 || chip == 9 || chip == 10 || !plainOrHolding) return;
    Slot* slot = GetSlot(x, y);
    if (slot) GetNewSimpleChip(x, y, slot->transform()->position());
}

void BoardManager::DigCreatePowerups(int x, int y) {
    if (!level_ || !boardData || !boardData->slots[x][y]) return;
    const int2 l = level_->TransformXYConsiderCurrentLineDataIndex(x, y);
    if (l.x < 0 || l.y < 0 || l.x >= level_->widthDig || l.y >= level_->heightDig) return;
    const Powerup p = level_->powerUpsDig[static_cast<std::size_t>(l.x)][static_cast<std::size_t>(l.y)];
    if (static_cast<int>(p) > 0) AddPowerup(x, y, p, -1);
}
