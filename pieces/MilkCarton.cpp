/*
 * Counts each hit on a carton as one more row of milk, in a height kept by GameMain and so shared
 * by the cartons. The hit that reaches the target height allows crackers, destroys the cow bells
 * and removes the listed cartons.
 */
#include "pieces/MilkCarton.h"

#include <vector>

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "play/GameMain.h"

void MilkCarton::Initialize() {
    StopSlotGravity();
}

void MilkCarton::BlockCrush(int, int) {
    if (destroying) return;
    GameMain* game = GameMain::main.get();
    BoardManager* board = BoardManager::main.get();
    if (!game || !board) return;
    ++game->curOreoMilkHeight;
    board->GenerateMilkTileRow(game->curOreoMilkHeight);
    // With a target of 5, the hit that raises the milk from 4 to 5 goes on to the clean-up.
    if (game->curOreoMilkHeight != game->targetOreoMilkHeight) return;
    destroying = true;
    game->canMakeOreoCracker = true;
    for (const engine::Ref<engine::GameObject>& bell : board->listCowBell)
        if (engine::GameObject* b = bell.get()) engine::Object::Destroy(b);
    board->listCowBell.clear();
    // The list is emptied first: each removal may run code that reads it.
    const std::vector<engine::Ref<MilkCarton>> cartons = std::move(board->listMilkCarton);
    board->listMilkCarton.clear();
    for (const engine::Ref<MilkCarton>& carton : cartons)
        if (MilkCarton* c = carton.get()) c->DestroyMilkCarton();
}

void MilkCarton::DestroyMilkCarton() {
    RemoveFromBoard();
}
