/*
 * Keeps a drink's hit points, kind and sprite in step. BlockCrush filters hits by board event and
 * colour, CrushByForce skips both tests, and both end in Hit, which removes the drink at 0 points.
 */
#include "pieces/SpriteDrink.h"

#include "engine/render/SpriteRenderer.h"
#include "play/GameMain.h"

void SpriteDrink::Initialize() {
    StopSlotGravity();
    eventCountBorn = CurrentEventCount();
}

void SpriteDrink::Initialize(int id, int level) {
    Initialize();
    DrinkID = id;
    Level = level + 1;
    blockType = KindOf(Level);
}

void SpriteDrink::Start() {
    BlockInterface::Start();
    ShowLevel();
}

void SpriteDrink::BlockCrush(int fromCrushId, int subId) {
    if (!TakeEvent(eventCountBorn)) return;
    // A hit of another colour uses up the event all the same.
    if (DrinkID == fromCrushId || DrinkID == subId) Hit();
}

void SpriteDrink::CrushByForce() {
    Hit();
}

void SpriteDrink::Hit() {
    // Keeps a drink already on its way out from lowering the goal count again.
    if (destroying) return;
    --Level;
    if (Level <= 0) {
        if (GameMain* game = GameMain::main.get()) game->DecreaseCollect(CollectBlockType::CarbonatedDrink, true);
        RemoveFromBoard();
        return;
    }
    ShowLevel();
    blockType = KindOf(Level);
}

IBlockType SpriteDrink::KindOf(int hitPoints) const {
    // Relies on three kinds in a row per colour: colour 2 with 3 points is the first kind + 3 * 2
    // + 3 - 1, which is 8 places on.
    return static_cast<IBlockType>(static_cast<int>(IBlockType::SpriteDrink_1_HP1) + 3 * DrinkID + hitPoints - 1);
}

void SpriteDrink::ShowLevel() {
    engine::SpriteRenderer* r = spriteRenderer.get();
    if (r && Level >= 1 && Level <= 3) r->SetSprite(levelSprites[static_cast<std::size_t>(Level - 1)]);
}
