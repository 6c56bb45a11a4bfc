/*
 * Gives obstacles their shared life cycle: parking a crush effect on creation, leaving the board,
 * and being reset on return to a pool. The slot reference ties the steps together, since the board
 * model, the fall and the placed effects are all reached through it. Crush only marks the obstacle
 * and clears the model, while RemoveFromBoard calls it first and then frees the slot and destroys
 * the object. Pools, board and play controller may each be absent, and the step that needs them is
 * then skipped.
 */
#include "pieces/BlockInterface.h"

#include "board/BoardManager.h"
#include "board/Slot.h"
#include "board/SlotGravity.h"
#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/GamePools.h"
#include "level/MapBoardData.h"
#include "play/GameMain.h"

void BlockInterface::Awake() {
    if (PrefabCrushPoolObject.empty()) return;
    const BoardManager* board = BoardManager::main.get();
    // Later boards of the level park no further copies; without a board manager the copy is still
    // made.
    if (board && board->CurrentMapIndex > 0) return;
    engine::SpawnPool* pool = GamePools::PoolGamePlaying();
    if (!pool) return;
    if (engine::GameObject* copy = engine::TemplateRegistry::Instantiate(PrefabCrushPoolObject))
        pool->Add(copy->transform(), PrefabCrushPoolObject, true);
}

void BlockInterface::Crush() {
    // Set even when there is no slot or board data to clear.
    destroying = true;
    Slot* s = slot.get();
    BoardManager* board = BoardManager::main.get();
    if (s && board && board->boardData) board->boardData->blocks[s->x][s->y] = IBlockType::None;
}

engine::GameObject* BlockInterface::GetCrushPoolObject() {
    if (PrefabCrushPoolObject.empty()) return nullptr;
    engine::SpawnPool* pool = GamePools::PoolGamePlaying();
    // Spawn looks the effect up by the same name under which Awake added it.
    engine::Transform* t = pool ? pool->Spawn(PrefabCrushPoolObject) : nullptr;
    return t ? t->gameObject() : nullptr;
}

void BlockInterface::DespawnCrushPoolObject(engine::GameObject* obj, float despawnTime) {
    if (!obj || PrefabCrushPoolObject.empty()) return;
    engine::SpawnPool* pool = GamePools::PoolGamePlaying();
    if (!pool) return;
    if (despawnTime > 0)
        pool->Despawn(obj->transform(), despawnTime);
    else
        pool->Despawn(obj->transform());
}

void BlockInterface::OnDespawned(engine::SpawnPool*) {
    destroying = false;
    if (auto* renderer = GetComponent<engine::SpriteRenderer>()) renderer->SetColor(engine::Color::white());
}

// The slot is freed before the shading is recomputed and before the rescue figure is checked, so
// both work on the cell without this obstacle. A negative delay counts as 0.
void BlockInterface::RemoveFromBoard(float destroyDelay) {
    Crush();
    Slot* s = slot.get();
    // The -1 values are placeholders only: the rescue check runs only when there is a slot.
    const int x = s ? s->x : -1, y = s ? s->y : -1;
    if (s) {
        s->SetGravity(true);
        s->SetBlock(nullptr);
    }
    SlotGravity::Reshading();
    engine::Object::Destroy(gameObject(), destroyDelay > 0 ? destroyDelay : 0.0f);
    if (s && CoversRescueFigure())
        if (GameMain* game = GameMain::main.get()) game->CheckRescueGingerMan(x, y);
}

// With a stored count of 6 and a current count of 7, the first call stores 7 and gives true;
// further calls during event 7 give false. Each caller keeps its own stored count.
bool BlockInterface::TakeEvent(int& eventCountBorn) {
    const int now = CurrentEventCount();
    if (eventCountBorn == now) return false;
    eventCountBorn = now;
    return true;
}

int BlockInterface::CurrentEventCount() {
    const GameMain* game = GameMain::main.get();
    return game ? game->eventCount : 0;
}

void BlockInterface::StopSlotGravity() {
    if (Slot* s = slot.get()) s->SetGravity(false);
}

engine::GameObject* BlockInterface::PlaceEffectOnSlot(SpawnStringEffectType kind, float lifetime, float rotationZ) {
    Slot* s = slot.get();
    if (!s) return nullptr;
    engine::GameObject* effect = SpawnStringEffect::GetSpawnEffectObject(kind);
    if (!effect) return nullptr;
    engine::Transform* t = effect->transform();
    // Parented first, because the position, scale and rotation that follow are local to the slot.
    t->SetParent(s->transform());
    t->SetLocalPosition({0, 0, -10});
    t->SetLocalScale(engine::Vector3::one());
    t->SetLocalRotationZ(rotationZ);
    t->SetAsLastSibling();
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(t, lifetime);
    return effect;
}
