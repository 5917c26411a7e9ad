#include "engine/GameObject.h"
#include "engine/MonoBehaviour.h"
#include "engine/World.h"

#include <benchmark/benchmark.h>

namespace {

// The cheapest useful script: the cost measured is the frame loop's own.
class Ticker : public engine::MonoBehaviour {
public:
    long long ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

void BM_WorldStep(benchmark::State& state) {
    const auto scripts = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < scripts; ++i) {
        engine::GameObject::Create("Ticker").AddComponent<Ticker>();
    }
    world.Step(1.0f / 60.0f); // starts them
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    // Seconds per script per frame, shown in ns.
    state.counters["per_script_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * scripts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldStep)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A tenth of the objects are inactive (pooled): they must cost next to nothing.
void BM_WorldStepWithPooledObjects(benchmark::State& state) {
    const auto scripts = static_cast<int>(state.range(0));
    engine::World world;
    for (int i = 0; i < scripts; ++i) {
        engine::GameObject& object = engine::GameObject::Create("Ticker");
        object.AddComponent<Ticker>();
        if (i % 10 == 0) {
            object.SetActive(false);
        }
    }
    world.Step(1.0f / 60.0f);
    for (auto _ : state) {
        world.Step(1.0f / 60.0f);
    }
    state.counters["per_script_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * scripts,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WorldStepWithPooledObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
