#include "StartedGame.h"
#include "app/GameController.h"
#include "game/GameSettings.h"
#include "meta/TournamentController.h"

#include <benchmark/benchmark.h>

namespace {

using vyrbench::StartedGame;

vyr::DateTime DaysEarlier(vyr::DateTime time, int days) {
    return time.AddTicksClamped(-days * vyr::DateTime::TicksPerDay);
}

// The shipped tournament's 19 opponents brought up to date in one update after three days away: every run
// of the first session and of the days since is counted, day by day.
void BM_TournamentCatchUp(benchmark::State& state) {
    StartedGame game;
    vyr::GameController& controller = game.Game();
    vyr::TournamentController& tournament = *controller.tournament;
    controller.GameSettings().tournamentsObj.settings.firstTournamentLength =
        vyr::TimeSpanSerializable(7 * 86400.0);
    tournament.StartNewTournament();
    // The same tournament as if it had started three days ago and nobody looked since.
    vyr::TournamentState away = tournament.State();
    away.timeStart = DaysEarlier(away.timeStart, 3);
    away.timeEnd = DaysEarlier(away.timeEnd, 3);
    for (vyr::TournamentContestant& row : away.contestants) {
        row.nextSessionStart = DaysEarlier(row.nextSessionStart, 3);
        row.lastCheck = DaysEarlier(row.lastCheck, 3);
        for (vyr::TournamentContestant::Session& run : row.sessions) {
            run.start = DaysEarlier(run.start, 3);
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        tournament.SetState(away);
        tournament.State().UpdatePlayerReference();
        state.ResumeTiming();
        tournament.UpdateContestants(vyr::TournamentController::CalculationType::Offline);
        benchmark::DoNotOptimize(tournament.State().contestants.back().progression);
    }
    state.counters["opponents"] = static_cast<double>(away.contestants.size() - 1);
}
BENCHMARK(BM_TournamentCatchUp)->Unit(benchmark::kMicrosecond);

} // namespace
