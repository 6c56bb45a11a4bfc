#pragma once
// The base of every obstacle that sits in a board slot: its kind, its slot, what boosters and
// neighbour crushes may do to it, one hit, the shared removal from the board and the pooled
// crush effect some kinds show.
#include <string>

#include "engine/core/Object.h"
#include "engine/pool/IPoolable.h"
#include "level/IBlockType.h"
#include "pieces/AnimationObject.h"

enum class SpawnStringEffectType : int;

namespace engine {
class GameObject;
}
class Slot;

class BlockInterface : public AnimationObject, public engine::IPoolable {
public:
    IBlockType blockType = IBlockType::None;
    // Being removed; set once and never cleared while the object lives (a pooled object gets it
    // back to false when it returns to its pool).
    bool destroying = false;
    // Scene data: the template of the crush effect kept in the "GamePlaying" pool; empty for none.
    std::string PrefabCrushPoolObject;
    engine::Ref<Slot> slot;

    virtual bool EnableBoosterHammer() const = 0;
    virtual bool EnableBoosterCandyCrane() const = 0;
    virtual bool EnableBoosterCandyPack() const = 0;
    // The kind's set-up once it is linked to its slot.
    virtual void Initialize() = 0;
    // One hit; the ids are the colour ids of the crush.
    virtual void BlockCrush(int fromCrushId, int subId) = 0;
    // Whether a crush in a neighbouring slot hits this obstacle.
    virtual bool CanBeCrushedByNearSlot() const = 0;

    // On creation: on the first board of a level, one copy of the crush template is parked in the
    // "GamePlaying" pool, ready to spawn.
    void Awake() override;

    // Marks the obstacle as leaving and clears its kind in the board model; the object stays.
    void Crush();
    // A crush effect from the "GamePlaying" pool; none without a crush template.
    engine::GameObject* GetCrushPoolObject();
    // Gives the crush effect back to its pool after despawnTime seconds (at once when not above 0).
    void DespawnCrushPoolObject(engine::GameObject* obj, float despawnTime);

    void OnSpawned(engine::SpawnPool*) override {}
    // Back in a pool: no longer leaving, and its sprite opaque white again.
    void OnDespawned(engine::SpawnPool*) override;

protected:
    // The common end of an obstacle: Crush, the slot's fall back on, the slot forgets the
    // obstacle, the slide shading recomputed, the object destroyed (after destroyDelay seconds
    // when above 0); then the buried rescue figure of the cell is checked when the kind covers one.
    void RemoveFromBoard(float destroyDelay = 0);
    // Whether the kind holds or covers a cell of a buried rescue figure.
    virtual bool CoversRescueFigure() const { return false; }

    // The once-per-event guard of most kinds: false while eventCountBorn is the play controller's
    // current event count; otherwise it takes the current count and gives true.
    static bool TakeEvent(int& eventCountBorn);
    // The play controller's event count (0 without a controller).
    static int CurrentEventCount();
    // The slot's fall switched off, as every kind but the ribbon does in its set-up.
    void StopSlotGravity();
    // An effect of the "GameEffect" pool placed on the slot: a child of the slot at local
    // (0, 0, -10), drawn last, turned rotationZ degrees, handed back after lifetime seconds.
    // None when the kind has no picture or the obstacle no slot.
    engine::GameObject* PlaceEffectOnSlot(SpawnStringEffectType kind, float lifetime, float rotationZ = 0);
};
