#include "StartedGame.h"
#include "app/AutoPlayer.h"
#include "app/GameController.h"
#include "battle/EnemyController.h"
#include "battle/LevelManagerScript.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using vyrbench::frame;
using vyrbench::StartedGame;

// Game seconds played per iteration.
constexpr double playedSeconds = 120.0;

// The automatic player on the first stage past the tutorial (a new game waits in the tutorial's first step
// until it has its steps), as the program runs it: frames as fast as they go. Reports the game seconds
// simulated per wall second and the mean frame time of the busiest wave (the most creeps out at once).
void BM_FirstStageAutoPlay(benchmark::State& state) {
    // The same play on every run, whatever ran before it.
    engine::Random::InitState(1);
    StartedGame game;
    vyr::GameController& controller = game.Game();
    controller.tutorialController->SkipAll();
    auto& player = engine::GameObject::Create("AutoPlayer").AddComponent<vyr::AutoPlayer>();
    player.game = controller;

    // Per wave: its frames, their wall time, and the most creeps out in one of them.
    struct WaveLoad {
        long long frames = 0;
        double seconds = 0.0;
        int creeps = 0;
    };
    WaveLoad current;
    WaveLoad busiest;
    controller.levelManager->onWaveEnded.AddListener([&current, &busiest](bool) {
        if (current.creeps > busiest.creeps) {
            busiest = current;
        }
        current = {};
    });
    const vyr::EnemyController* enemies = controller.levelManager->enemies.get();
    const long long framesPerIteration = static_cast<long long>(playedSeconds / frame);
    double wallSeconds = 0.0;
    long long framesPlayed = 0;
    for (auto _ : state) {
        for (long long i = 0; i < framesPerIteration; ++i) {
            const auto start = std::chrono::steady_clock::now();
            game.Step();
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            wallSeconds += seconds;
            ++current.frames;
            current.seconds += seconds;
            current.creeps = std::max(current.creeps, enemies != nullptr ? enemies->ActiveCount() : 0);
        }
        framesPlayed += framesPerIteration;
    }
    const WaveLoad& shown = busiest.frames > 0 ? busiest : current;
    state.counters["game_s_per_wall_s"] = static_cast<double>(framesPlayed) * frame / wallSeconds;
    state.counters["busiest_wave_creeps"] = shown.creeps;
    state.counters["busiest_wave_frame_us"] =
        shown.frames > 0 ? shown.seconds / static_cast<double>(shown.frames) * 1e6 : 0.0;
    state.counters["moves"] = player.MovesMade();
}
BENCHMARK(BM_FirstStageAutoPlay)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
