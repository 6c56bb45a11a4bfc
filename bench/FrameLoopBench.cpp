// The frame loop with many objects that update and run routines.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneRegistry.h"

namespace {

class Spinner : public engine::Component {
public:
    void Update() override { transform()->Rotate(1.0f); }
};

class Pulser : public engine::Component {
public:
    void Start() override { StartRoutine(Pulse()); }
    // Every pass suspends twice, so the endless loop gives control back to the engine instead of
    // holding up a frame.
    engine::Routine Pulse() {
        for (;;) {
            transform()->SetLocalScale({1.1f, 1.1f, 1});
            co_await engine::Seconds{0.05f};
            transform()->SetLocalScale({1, 1, 1});
            co_await engine::NextFrame{};
        }
    }
};

void BM_FrameLoop(benchmark::State& state) {
    engine::EngineConfig config;
    config.headless = true;
    engine::Engine& eng = engine::Engine::Init(config);
    // The scene's builder is empty, so the items created below are the load this benchmark adds.
    engine::SceneRegistry::Register("Bench", [](engine::Scene&) {});
    engine::SceneRegistry::LoadScene("Bench");
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto* go = engine::GameObject::Create("Item");
        go->AddComponent<Spinner>();
        go->AddComponent<Pulser>();
    }
    // One step outside the timed loop keeps first-frame work out of the measurement.
    eng.Step();
    for (auto _ : state) eng.Step();
    // Items are frames times objects, so 200 frames with 1000 objects count as 200,000 and rates
    // compare across the three sizes.
    state.SetItemsProcessed(state.iterations() * count);
    engine::Engine::Shutdown();
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000)->Arg(5000);

}  // namespace

BENCHMARK_MAIN();
