// Tweens advancing every frame: move tweens on many objects, and sequences of them.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace {

// Both benchmarks begin here and end with Engine::Shutdown, so each run sets up its own engine.
// The scene's builder is empty, which leaves the objects a benchmark creates as its load.
void StartScene() {
    engine::Engine::Init({});
    engine::SceneRegistry::Register("Bench", [](engine::Scene&) {});
    engine::SceneRegistry::LoadScene("Bench");
}

void BM_MoveTweens(benchmark::State& state) {
    StartScene();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = engine::GameObject::Create("Piece")->transform();
        // With -1 loops the tween does not run out, so late iterations carry the same load as
        // early ones.
        engine::TransformTweens::DOMove(t, {static_cast<float>(i), 10, 0}, 0.5f)
            ->SetLoops(-1, engine::LoopType::Yoyo)
            ->SetEase(engine::Ease::InOutQuad);
    }
    engine::Engine& eng = engine::Engine::Get();
    // One untimed step, so that what the first frame does for new tweens stays out of the
    // measurement.
    eng.Step();
    for (auto _ : state) eng.Step();
    // An item is one object's tween for one frame: 1000 objects over 50 iterations count as 50000.
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_MoveTweens)->Arg(1000);

// Sequences of a scale, a yoyo rotation and a scale back, as the pieces' hint wobble.
void BM_Sequences(benchmark::State& state) {
    StartScene();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* t = engine::GameObject::Create("Piece")->transform();
        // One pass lasts 0.3 + 8 * 0.2 + 0.3 = 2.2 s.
        engine::Tweens::Sequence()
            ->Append(engine::TransformTweens::DOScale(t, 1.3f, 0.3f))
            ->Append(engine::TransformTweens::DOLocalRotate(t, 15, 0.2f)->SetLoops(8, engine::LoopType::Yoyo))
            ->Append(engine::TransformTweens::DOScale(t, 1, 0.3f))
            ->SetLoops(-1);
    }
    engine::Engine& eng = engine::Engine::Get();
    eng.Step();
    for (auto _ : state) eng.Step();
    // An item here is a whole sequence, not each of its three tweens.
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_Sequences)->Arg(1000);

}  // namespace
