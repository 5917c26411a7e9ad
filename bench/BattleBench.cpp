/*
 * Times creeps being handed out by a pool and taken back, and a path being asked for a position
 * and a distance. Both benchmarks build their small world by hand before the timed loop. The pool
 * gets its prefab before it is initialized, and the path its points before the first question.
 */
#include "battle/PathListScript.h"
#include "engine/GameObject.h"
#include "engine/Prefab.h"
#include "engine/World.h"
#include "game/PathPointScript.h"
#include "game/PrefabPool.h"

#include <benchmark/benchmark.h>

namespace {

class Pooled : public engine::MonoBehaviour {};

class Pool : public vyr::PrefabPool<Pooled> {
public:
    using PrefabPool::OnInitialize;
};

// A wave's worth of creeps handed out and taken back, once the pool is warm.
void BM_WarmPoolWave(benchmark::State& state) {
    const auto creeps = static_cast<int>(state.range(0));
    engine::World world;
    engine::GameObject& creep = world.Instantiate(
        engine::Prefab{"Creep", [](engine::GameObject& root) { root.AddComponent<Pooled>(); }});
    auto& pool = world.CreateGameObject("Pool").AddComponent<Pool>();
    pool.prefab = creep.GetComponent<Pooled>();
    pool.OnInitialize();
    std::vector<Pooled*> wave(static_cast<std::size_t>(creeps));
    const auto cycle = [&] {
        for (Pooled*& item : wave) {
            item = pool.Activate();
        }
        // Giving back starts after the last creep is taken, so all 35 are out at once; returning
        // them one by one could let a single instance serve the wave.
        for (Pooled* item : wave) {
            pool.Deactivate(*item, true);
        }
    };
    cycle();
    for (auto _ : state) {
        cycle();
    }
    // An inverted rate is time divided by count: 1000 rounds of 35 creeps in 0.07 s show as 2 us
    // per creep.
    state.counters["per_creep"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * creeps,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_WarmPoolWave)->Arg(35)->Unit(benchmark::kMicrosecond);

// Where a creep stands on a curved segment and how long the segment is: the creep's per-frame questions.
void BM_PathPositionOnACurve(benchmark::State& state) {
    engine::World world;
    auto& path = world.CreateGameObject("Path").AddComponent<vyr::PathListScript>();
    for (const engine::Vector3 at : {engine::Vector3{0, 0, 0}, engine::Vector3{4, 3, 0}}) {
        auto& point = world.CreateGameObject("Point", &path.transform()).AddComponent<vyr::PathPointScript>();
        point.transform().SetPosition(at);
        path.PathList.emplace_back(point);
    }
    engine::GameObject& control = world.CreateGameObject("Control", &path.transform());
    control.transform().SetPosition({4, 0, 0});
    // (4, 0, 0) lies off the straight line between the two points, so the segment really bends.
    path.PathList.front()->controlPoint = control.transform();
    float t = 0.0f;
    for (auto _ : state) {
        t = t >= 1.0f ? 0.0f : t + 0.01f;
        benchmark::DoNotOptimize(path.GetBezierPosition(0, 1, t));
        benchmark::DoNotOptimize(path.GetPathDistance(0, 1));
    }
}
BENCHMARK(BM_PathPositionOnACurve)->Unit(benchmark::kNanosecond);

} // namespace
