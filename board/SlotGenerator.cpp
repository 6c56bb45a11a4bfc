/*
 * Feeds the board with new pieces from a generator cell. Update first checks that pieces may fall
 * and that the cell is free, then takes the first source that applies: a goal object, the weighted
 * special list, or the fixed list, which gives way to random pieces once its index reaches the
 * limit. Awake has to find the cell and its holder first, since Update does nothing without them.
 */
#include "board/SlotGenerator.h"

#include <algorithm>

#include "board/BoardManager.h"
#include "board/DropFrame.h"
#include "board/Slot.h"
#include "board/SlotForChip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "pieces/Chip.h"
#include "pieces/SimpleChip.h"
#include "play/GameMain.h"

void SlotGenerator::Awake() {
    slot = GetComponent<Slot>();
    slotForChip = GetComponent<SlotForChip>();
    Slot* cell = slot.get();
    if (!cell) return;
    cell->generator = true;
    vCreateOffset = DropFrame::UpStep(cell->DropDir(), BoardManager::slotoffset);
}

// The board, its data and the cell are used unchecked here; Update tests them before it makes a
// piece.
Chip* SlotGenerator::MakeRandomPiece(engine::Vector3 position) {
    BoardManager* board = BoardManager::main.get();
    Slot* cell = slot.get();
    Chip* piece = board->GetNewSimpleChip(cell->x, cell->y, position, board->boardData->GetRandomChip());
    if (auto* simple = dynamic_cast<SimpleChip*>(piece)) simple->AttachOCCToken();
    return piece;
}

Chip* SlotGenerator::MakePiece(ChipType kind, int colour, engine::Vector3 position) {
    BoardManager* board = BoardManager::main.get();
    Slot* cell = slot.get();
    const Powerup power = MapData::ChipTypeToPowerup(kind);
    if (power == Powerup::None) {
        Chip* piece = board->GetNewSimpleChip(cell->x, cell->y, position, colour);
        if (auto* simple = dynamic_cast<SimpleChip*>(piece)) simple->AttachOCCToken();
        return piece;
    }
    // AddPowerup is given the cell but no position, so the piece is moved to the creation point
    // afterwards.
    Chip* piece = board->AddPowerup(cell->x, cell->y, power, colour);
    if (piece) piece->transform()->SetPosition(position);
    return piece;
}

void SlotGenerator::Update() {
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    MapData* level = MapData::main.get();
    Slot* cell = slot.get();
    SlotForChip* holder = slotForChip.get();
    if (!game || !board || !level || !cell || !holder || !board->boardData) return;
    game->isJustGenerateChip = false;
    if (!GameMain::CanIGravity() || holder->GetChip() || cell->GetBlock() || cell->isPausingGravity) return;

    const int x = cell->x, y = cell->y;
    const engine::Vector3 p = cell->transform()->position() + vCreateOffset;

    const bool bringDownEntry = x < static_cast<int>(board->bringDownGenerator.size()) &&
                                y < static_cast<int>(board->bringDownGenerator[static_cast<std::size_t>(x)].size()) &&
                                board->bringDownGenerator[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    // The first test limits how many goal objects are out at once. With a target of 5, 4 remaining
    // and 2 created, the sum is 2 + 4 - 5 = 1, so a limit of 2 lets another appear. The second
    // test stops creation at the target. When neither goal below fits, the drop lists are used.
    if (game->createdBringDownCount + game->targetBringDownRemainCount - game->targetBringDownCount <
            level->keepShowBringDownObjectCount &&
        game->createdBringDownCount < game->targetBringDownCount && bringDownEntry) {
        if (level->target == GoalTarget::BringDown) {
            board->GetBringDownChip(x, y, p);
            return;
        }
        if (level->target == GoalTarget::CollectCracker && game->canMakeOreoCracker) {
            board->GetOreoCrackerChip(x, y, p);
            return;
        }
    }

    const BoardPosition key(x, y);
    if (auto special = board->dicGeneratorSpecialDrop.find(key); special != board->dicGeneratorSpecialDrop.end()) {
        MapDataGeneratorSpecialDrop& list = special->second;
        if (list.totalProb == 0 || game->isGameResult) {
            MakeRandomPiece(p);
        } else {
            const int r = engine::Random::Range(0, list.totalProb);
            int sum = 0;
            // A row is chosen when the draw lies below its running sum. With weights 30, 0 and 70,
            // a draw of 29 takes the first row; 30 passes it and the zero row and takes the third,
            // where the sum is 100.
            for (const MapDataDropProbBlock& row : list.dropBlocks) {
                sum += row.prob;
                if (r >= sum || row.prob <= 0) continue;
                // A Chameleon row yields a plain piece of random colour. For other rows, list
                // colour 3 becomes id 2, while 0 and 1 both become 0.
                if (MapData::ChipTypeToPowerup(row.chipType) == Powerup::Chameleon)
                    MakePiece(ChipType::SimpleChip, board->boardData->GetRandomChip(), p);
                else
                    MakePiece(row.chipType, std::max(row.chipColor - 1, 0), p);
                break;
            }
        }
    } else if (generatorDropIndex >= MapData::MaxDropList) {
        MakeRandomPiece(p);
    } else if (auto plain = board->dicGeneratorDrop.find(key); plain != board->dicGeneratorDrop.end()) {
        const MapDataDropBlock& entry = plain->second.dropBlocks[static_cast<std::size_t>(generatorDropIndex)];
        // Here 0 asks for a random colour, unlike in the special list; 3 still gives id 2.
        const int colour = entry.chipColor == 0 ? board->boardData->GetRandomChip() : entry.chipColor - 1;
        MakePiece(entry.chipType, colour, p);
        ++generatorDropIndex;
    } else {
        // A cell with neither list makes nothing, and isJustGenerateChip stays false.
        return;
    }
    board->SetChipPositionNextDownChip(x, y);
    game->isJustGenerateChip = true;
}
