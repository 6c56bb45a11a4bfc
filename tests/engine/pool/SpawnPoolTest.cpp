/*
 * Drives a SpawnPool through handing out, taking back and reusing instances built by registered
 * templates. A spawned instance moves to the requested parent; a despawned one is switched off,
 * put back under the pool's group and kept for the next spawn of the same template. Small test
 * components count the calls they receive or note the order of their updates, which shows what the
 * pool did to them. Pools are also looked up by name through PoolManager, and several tests check
 * what happens when an instance or a pool dies first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/core/World.h"
#include "engine/pool/IPoolable.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "tests/support/SceneFixture.h"

using namespace engine;

namespace {

// A pooled piece that counts its hand-outs and returns, as the game's pieces reset their state.
class Piece : public Component, public IPoolable {
public:
    // Static, so the count can still be read after the instances are destroyed. It runs on across
    // tests, so a test that uses it sets it to zero first.
    static inline int despawnCalls = 0;
    int spawned = 0;
    int despawned = 0;
    SpawnPool* lastPool = nullptr;
    void OnSpawned(SpawnPool* pool) override {
        ++spawned;
        lastPool = pool;
    }
    void OnDespawned(SpawnPool* pool) override {
        ++despawnCalls;
        ++despawned;
        lastPool = pool;
    }
};

// Writes its label into a shared list each frame, to show the update order.
class Ticker : public Component {
public:
    // Shared by every Ticker and never emptied by itself; a test clears it before the frame it
    // wants to see.
    static inline std::vector<std::string> order;
    std::string label;
    void Update() override { order.push_back(label); }
};

class SpawnPoolTest : public testing_support::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The pool calls this to build an instance when it has none to reuse. Both the root and
        // its child carry a Piece.
        TemplateRegistry::Register("Piece", [](Transform* parent) {
            auto* go = GameObject::Create("Piece", parent);
            go->AddComponent<Piece>();
            // A child with its own poolable part gets the calls too.
            GameObject::Create("Shine", go->transform())->AddComponent<Piece>();
            return go;
        });
        // The object's name is the name PoolManager finds the pool under.
        pool = MakePool("Blocks");
    }

    static SpawnPool* MakePool(const std::string& name) { return GameObject::Create(name)->AddComponent<SpawnPool>(); }
    // Reads the root's Piece and not the child's, so the counts in the tests are those of one
    // component.
    static Piece* PieceOf(Transform* t) { return t->gameObject()->GetComponent<Piece>(); }

    SpawnPool* pool = nullptr;
};

TEST_F(SpawnPoolTest, SpawnDespawnAndReuse) {
    auto* board = GameObject::Create("Board")->transform();
    Transform* first = pool->Spawn("Piece", {3, 4, 0}, board);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->parent(), board);
    EXPECT_EQ(first->position(), Vector3(3, 4, 0));
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
    EXPECT_TRUE(pool->IsSpawned(first));
    EXPECT_EQ(PieceOf(first)->spawned, 1);
    EXPECT_EQ(PieceOf(first)->lastPool, pool);
    EXPECT_EQ(first->Find("Shine")->gameObject()->GetComponent<Piece>()->spawned, 1);

    pool->Despawn(first);
    EXPECT_FALSE(pool->IsSpawned(first));
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_EQ(first->parent(), pool->group());
    EXPECT_EQ(PieceOf(first)->despawned, 1);
    EXPECT_EQ(pool->waitingCount("Piece"), 1);

    // Spawned without position or parent, the instance must not keep the board or (3, 4, 0) from
    // its earlier use.
    Transform* again = pool->Spawn("Piece");
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->parent(), pool->group());
    EXPECT_EQ(again->position(), Vector3(0, 0, 0));
    EXPECT_EQ(PieceOf(again)->spawned, 2);
    EXPECT_EQ(pool->prefabs(), std::vector<std::string>{"Piece"});
}

TEST_F(SpawnPoolTest, UnknownTemplateGivesNull) {
    EXPECT_EQ(pool->Spawn("Nothing"), nullptr);
    EXPECT_TRUE(log->Contains("Template 'Nothing' is not registered"));
}

TEST_F(SpawnPoolTest, RegistryFindsLivePoolsOnly) {
    EXPECT_EQ(PoolManager::Get("Blocks"), pool);
    EXPECT_TRUE(PoolManager::ContainsKey("Blocks"));
    EXPECT_EQ(PoolManager::Get("GameEffect"), nullptr);
    SpawnPool* effects = MakePool("GameEffect");
    EXPECT_EQ(PoolManager::Count(), 2);

    Object::Destroy(effects->gameObject());
    // No frame has run since Destroy, so the pool still exists but must no longer be found.
    EXPECT_FALSE(PoolManager::ContainsKey("GameEffect"));  // dying already
    Step();
    EXPECT_EQ(PoolManager::Get("GameEffect"), nullptr);
    EXPECT_EQ(PoolManager::names(), std::vector<std::string>{"Blocks"});
}

TEST_F(SpawnPoolTest, DelayedDespawn) {
    Transform* t = pool->Spawn("Piece");
    pool->Despawn(t, 0.5f);
    StepSeconds(0.25f);
    EXPECT_TRUE(pool->IsSpawned(t));
    // Two steps of 0.25 s reach the delay of 0.5 s; after the first one the instance has to be out
    // still.
    StepSeconds(0.25f);
    EXPECT_FALSE(pool->IsSpawned(t));
    EXPECT_EQ(PieceOf(t)->despawned, 1);
}

TEST_F(SpawnPoolTest, DelayedDespawnIsForgottenWhenTheInstanceCameBackEarlier) {
    Transform* t = pool->Spawn("Piece");
    pool->Despawn(t, 0.5f);
    // Returns the instance at once while the delayed despawn is pending. The next spawn hands out
    // the same instance, and the old delay must not take it away from its new user when it runs
    // out.
    pool->Despawn(t);
    EXPECT_EQ(pool->Spawn("Piece"), t);
    StepSeconds(1);
    EXPECT_TRUE(pool->IsSpawned(t));
    EXPECT_EQ(PieceOf(t)->despawned, 1);
}

TEST_F(SpawnPoolTest, ADestroyedPoolCancelsItsDelayedDespawns) {
    SpawnPool* playing = MakePool("GamePlaying");
    auto* board = GameObject::Create("Board")->transform();
    // A Ref turns false once its object is destroyed, so it can be tested below where a plain
    // pointer would dangle.
    Ref<Transform> out(playing->Spawn("Piece", board));
    playing->Despawn(out, 0.5f);
    Piece::despawnCalls = 0;
    Object::Destroy(playing->gameObject());
    // Runs well past the 0.5 s delay, so a despawn that outlived its pool would show up here.
    StepSeconds(1);
    // The instance out on the board belonged to the pool: it went with it, never despawned.
    EXPECT_FALSE(out);
    EXPECT_EQ(Piece::despawnCalls, 0);
    EXPECT_EQ(PoolManager::Get("GamePlaying"), nullptr);
    EXPECT_EQ(log->CountOf(LogType::Error), 0);
}

TEST_F(SpawnPoolTest, DespawningWhatThePoolDidNotSpawnIsIgnored) {
    auto* stranger = GameObject::Create("Stranger")->transform();
    pool->Despawn(stranger);
    EXPECT_TRUE(stranger->gameObject()->activeSelf());
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_EQ(log->Count("did not spawn 'Stranger'", LogType::Warning), 1);

    // Nor twice, nor into another pool.
    Transform* t = pool->Spawn("Piece");
    pool->Despawn(t);
    pool->Despawn(t);
    SpawnPool* other = MakePool("Other");
    // The pool hands out t again here, and the other pool refuses it. That is the third warning,
    // after the stranger and the repeated despawn, and t keeps its single despawn.
    other->Despawn(pool->Spawn("Piece"));
    EXPECT_EQ(log->CountOf(LogType::Warning), 3);
    EXPECT_EQ(PieceOf(t)->despawned, 1);
}

TEST_F(SpawnPoolTest, AnInstanceDestroyedByItsParentIsDropped) {
    auto* slot = GameObject::Create("Slot")->transform();
    Transform* lost = pool->Spawn("Piece", slot);
    Transform* kept = pool->Spawn("Piece");
    Ref<Transform> lostRef(lost);
    // Takes the spawned child along without the pool being told, so the pool has to notice the
    // loss itself. DespawnAll then returns just the survivor, and the second spawn after it needs
    // a new instance.
    Object::Destroy(slot->gameObject());
    Step();
    ASSERT_FALSE(lostRef);
    EXPECT_EQ(pool->spawned(), std::vector<Transform*>{kept});
    pool->DespawnAll();
    EXPECT_EQ(pool->waitingCount("Piece"), 1);
    EXPECT_EQ(pool->Spawn("Piece"), kept);
    Transform* fresh = pool->Spawn("Piece");
    EXPECT_NE(fresh, nullptr);
    EXPECT_NE(fresh, kept);
}

TEST_F(SpawnPoolTest, PreloadAddAndDespawnAll) {
    SpawnPool* effects = nullptr;
    auto* go = GameObject::Create("GameEffect");
    // The template is added while construction is still open, and the three preloaded instances
    // are looked for only after EndConstruction.
    Engine::Get().world().BeginConstruction();
    effects = go->AddComponent<SpawnPool>();
    effects->AddPrefab("Piece", 3);
    Engine::Get().world().EndConstruction();
    EXPECT_EQ(effects->waitingCount("Piece"), 3);
    EXPECT_EQ(PoolManager::Get("GameEffect"), effects);

    auto* existing = GameObject::Create("Loose")->transform();
    // Hands an object the pool did not build over to it. With true it goes straight to the waiting
    // ones, switched off and under the group, and can be spawned by the given name.
    effects->Add(existing, "Loose", true);
    EXPECT_FALSE(existing->gameObject()->activeSelf());
    EXPECT_EQ(existing->parent(), effects->group());
    EXPECT_EQ(effects->Spawn("Loose"), existing);

    effects->Spawn("Piece");
    effects->Spawn("Piece");
    effects->DespawnAll();
    EXPECT_TRUE(effects->spawned().empty());
    // Two of the three preloaded pieces were out. Getting back to three shows that the spawns used
    // them and built nothing new.
    EXPECT_EQ(effects->waitingCount("Piece"), 3);
    EXPECT_EQ(effects->waitingCount("Loose"), 1);
}

// Within one frame: two spawns give two instances; an instance given back and spawned again is
// the same one, handed out afresh (out again, a second OnSpawned), and a second despawn of it is
// refused; the free list hands out the instance that waited longest.
TEST_F(SpawnPoolTest, AnInstanceHandedOutTwiceInOneFrame) {
    Transform* a = pool->Spawn("Piece");
    Transform* b = pool->Spawn("Piece");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    pool->Despawn(a);
    pool->Despawn(b);
    EXPECT_EQ(pool->waitingCount("Piece"), 2);

    Transform* again = pool->Spawn("Piece");
    EXPECT_EQ(again, a);
    EXPECT_EQ(PieceOf(a)->spawned, 2);
    pool->Despawn(a);
    // Returning a put it behind b, which has waited since the first round, so b comes out now and
    // a after it. The spawned list follows the order of handing out, hence b before a.
    Transform* third = pool->Spawn("Piece");
    EXPECT_EQ(third, b);
    Transform* fourth = pool->Spawn("Piece");
    EXPECT_EQ(fourth, a);
    EXPECT_EQ(pool->spawned(), (std::vector<Transform*>{b, a}));
    EXPECT_EQ(pool->waitingCount("Piece"), 0);

    pool->Despawn(a);
    pool->Despawn(a);
    // Three despawns were accepted in this test; the repeated one just above was refused and must
    // not reach the piece.
    EXPECT_EQ(PieceOf(a)->despawned, 3);
    EXPECT_EQ(pool->waitingCount("Piece"), 1);
    // One that died while waiting is never handed out.
    Object::DestroyImmediate(a->gameObject());
    Transform* fresh = pool->Spawn("Piece");
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(pool->IsSpawned(fresh));
    // The fresh instance and b, which is still out; the dead one is no longer counted.
    EXPECT_EQ(pool->spawned().size(), 2u);
}

}  // namespace

// A reserved instance is handed out only where a spawn would build one, and as if built then: it
// updates after what was made while it waited. A waiting instance still goes first.
TEST_F(SpawnPoolTest, AReservedInstanceStandsInForANewOneOnly) {
    TemplateRegistry::Register("Ticking", [](Transform* parent) {
        auto* go = GameObject::Create("Ticking", parent);
        go->AddComponent<Ticker>();
        return go;
    });
    pool->Reserve("Ticking", 1);
    // A reserved instance shows up neither as waiting nor as spawned, so callers that read these
    // counts do not notice it.
    EXPECT_EQ(pool->waitingCount("Ticking"), 0);
    EXPECT_TRUE(pool->spawned().empty());
    // Made after the reserved instance was built but before it is handed out, which is what the
    // update order below depends on.
    GameObject::Create("Before")->AddComponent<Ticker>()->label = "before";

    Transform* reserved = pool->Spawn("Ticking");
    ASSERT_NE(reserved, nullptr);
    EXPECT_TRUE(reserved->gameObject()->activeInHierarchy());
    reserved->gameObject()->GetComponent<Ticker>()->label = "reserved";
    Step(2);
    // Drops what the first two frames wrote, so the list holds exactly one frame.
    Ticker::order.clear();
    Step(1);
    EXPECT_EQ(Ticker::order, (std::vector<std::string>{"before", "reserved"}));

    pool->Despawn(reserved);
    // There is now one waiting and one reserved instance. The first spawn has to take the waiting
    // one, and the next gets a different instance.
    pool->Reserve("Ticking", 1);
    EXPECT_EQ(pool->Spawn("Ticking"), reserved) << "the waiting instance before the reserved one";
    Transform* second = pool->Spawn("Ticking");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, reserved);
    EXPECT_EQ(pool->spawned().size(), 2u);
}
