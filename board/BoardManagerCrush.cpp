// The board owner's crush of cells and blocks, and the score of a crushed piece.
#include "board/BoardManager.h"
#include "board/Slot.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"
#include "pieces/BlockInterface.h"
#include "pieces/Chip.h"
#include "pieces/ScoreEffect.h"
#include "play/GameMain.h"
#include "play/ScoreManager.h"

// ---- crush and score ----------------------------------------------------------------------

bool BoardManager::SlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                             int addScoreBlockCount, int fromCrushId, Side crushDir, bool doPaintJelly, int subId) {
    // Groups are told of the hit before the slot is looked up, so their triggers also count hits
    // on an empty cell or on one that refuses the crush below.
    if (boardData) {
        for (MapDataMovingSlot& group : boardData->listMovingSlot) group.CheckTriggerCrushSlot(x, y);
        for (MapDataRotationSlot& group : boardData->listRotationSlot) group.CheckTriggerCrushSlot(x, y);
    }
    Slot* slot = GetSlot(x, y);
    if (slot) {
        // A refusing slot ends everything here: no candy crush, no score, no piece destroyed and
        // no neighbour touched.
        if (!slot->canBeCrush) return false;
        const BlockInterface* block = slot->GetBlock();
        // BlockCrush reads radius only for a cell without a block, so this matters when the block
        // is gone by the time the last line runs.
        if (block && MapData::IsBlockTypeIncludingChip(block->blockType)) radius = false;
        // What lies under the pieces is hit only when no block covers it. A RescueVS level crushes
        // it in the player's turn alone, and a Jelly level paints instead of crushing, and only if
        // doPaintJelly is set.
        if (!block) {
            const GoalTarget goal = level_ ? level_->target : GoalTarget::Score;
            const GameMain* game = GameMain::main.get();
            if (goal == GoalTarget::RescueVS) {
                if (game && game->CurrentTurn() == GameMain::VSTurn::Player) slot->RockCandyCrush();
            } else if (goal == GoalTarget::Jelly) {
                if (doPaintJelly) slot->PaintJelly(true);
            } else {
                slot->RockCandyCrush();
            }
        }
    }
    Chip* chip = slot ? slot->GetChip() : nullptr;
    // A piece with isMuteki set is neither scored nor destroyed, but the BlockCrush at the end
    // still runs for its cell.
    if (includeCrushChip && chip && !chip->isMuteki) {
        // Scored before the bomb swap below, so the effect carries the id of the piece that was
        // hit.
        SetScore(x, y, scoreType, chip->id, addScoreBlockCount);
        if (chip->gameObject()->activeInHierarchy()) {
            // A line bomb hit along its own line goes off across it.
            const bool horizontalHit = crushDir == Side::Right || crushDir == Side::Left;
            const bool verticalHit = crushDir == Side::Top || crushDir == Side::Bottom;
            // An HBomb hit from Right or Left becomes a ColorVBomb. If AddPowerup gives nothing
            // back, chip still points at the old bomb and that one is destroyed.
            if (chip->chipType == ChipType::HBomb && horizontalHit) {
                if (Chip* turned = AddPowerup(x, y, Powerup::ColorVBomb, -1)) chip = turned;
            } else if (chip->chipType == ChipType::VBomb && verticalHit) {
                if (Chip* turned = AddPowerup(x, y, Powerup::ColorHBomb, -1)) chip = turned;
            }
            chip->DestroyChip(fromCrushId, crushDir, false);
        }
    }
    // The result speaks of the block alone: a cell whose piece was destroyed but which held no
    // block returns false.
    return BlockCrush(x, y, radius, fromCrushId, subId);
}

void BoardManager::DelaySlotCrush(int x, int y, bool radius, ScoreType scoreType, bool includeCrushChip,
                                  int addScoreBlockCount, int fromCrushId, float delay, Side crushDir,
                                  bool doPaintJelly, int subId) {
    StartRoutine(DelaySlotCrushRoutine(x, y, radius, scoreType, includeCrushChip, addScoreBlockCount, fromCrushId,
                                       delay, crushDir, doPaintJelly, subId));
}

engine::Routine BoardManager::DelaySlotCrushRoutine(int x, int y, bool radius, ScoreType scoreType,
                                                    bool includeCrushChip, int addScoreBlockCount, int fromCrushId,
                                                    float delay, Side crushDir, bool doPaintJelly, int subId) {
    // The cell is looked up after the wait, so the crush hits whatever stands there then.
    co_await engine::Seconds{delay};
    SlotCrush(x, y, radius, scoreType, includeCrushChip, addScoreBlockCount, fromCrushId, crushDir, doPaintJelly,
              subId);
}

bool BoardManager::BlockCrush(int x, int y, bool radius, int fromCrushId, int subId) {
    Slot* slot = GetSlot(x, y);
    if (slot && !slot->canBeCrush) return false;
    BlockInterface* block = slot ? slot->GetBlock() : nullptr;
    if (!block && radius) {
        for (Side side : QbUtils::straightSides) {
            const Slot* near = GetNearSlot(x, y, side);
            BlockInterface* nearBlock = near && near->canBeCrush ? near->GetBlock() : nullptr;
            // Neighbours hit this way do not change the return value, which stays false for a cell
            // without a block.
            if (nearBlock && nearBlock->CanBeCrushedByNearSlot()) nearBlock->BlockCrush(fromCrushId, subId);
        }
    }
    if (!block) return false;
    // Read before the crush, which may set the flag itself. A block already being destroyed is
    // called again but not reported as a new hit.
    const bool wasDestroying = block->destroying;
    block->BlockCrush(fromCrushId, subId);
    return !wasDestroying;
}

void BoardManager::SetScore(int x, int y, ScoreType scoreType, int colorId, int addScoreBlockCount) {
    GameMain* game = GameMain::main.get();
    if (!game || scoreType == ScoreType::None || !GetSlot(x, y)) return;
    // In a RescueVS level the CPU's turn adds no score and shows no effect.
    if (level_ && level_->target == GoalTarget::RescueVS && game->CurrentTurn() == GameMain::VSTurn::CPU) return;
    int score = ScoreManager::Instance()->GetScoreUnit(scoreType);
    if (addScoreBlockCount > 0) score += addScoreBlockCount * ScoreManager::baseBlockScore;
    // The combo multiplies the block extra too: with 2 extra blocks and a combo of 3, the result
    // is (unit + 2 * baseBlockScore) * 3. A combo of 1 and bonus time leave the sum as it is.
    if (!game->isBonusTime && game->ComboCount() >= 2) score *= game->ComboCount();
    game->SetScore(game->Score() + score);
    ScoreEffect::SetScoreEffect(score, GetSlotPosition(x, y), colorId);
}
