#include "StartedGame.h"
#include "app/GameController.h"
#include "engine/World.h"
#include "lib/ISaveController.h"

#include <benchmark/benchmark.h>

namespace {

using vyrbench::frame;
using vyrbench::StartedGame;

// One frame of a started game with nothing to do: the engine's frame and the game controller's step.
void BM_MainLoopFrame(benchmark::State& state) {
    StartedGame game;
    for (auto _ : state) {
        game.Step();
    }
}
BENCHMARK(BM_MainLoopFrame);

// What the periodic save does for a default new game: the time online, then the full save, written out.
void BM_PeriodicSaveOfANewGame(benchmark::State& state) {
    StartedGame game;
    vyr::GameController& controller = game.Game();
    std::int64_t second = 0;
    for (auto _ : state) {
        // A different time every round, so the save game really is written out each time.
        const vyr::DateTime now(vyr::BaseGameController::CurrentTime().Ticks() +
                                    ++second * vyr::DateTime::TicksPerSecond,
                                vyr::DateTimeKind::Utc);
        controller.SaveGame().WriteTimestamp(vyr::GameController::SAVE_LastTimeOnline, now);
        controller.Save();
    }
}
BENCHMARK(BM_PeriodicSaveOfANewGame)->Unit(benchmark::kMicrosecond);

} // namespace
