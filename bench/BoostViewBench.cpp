#include "StartedGame.h"
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/UIResourced.h"
#include "game/LazyScreens.h"

#include <benchmark/benchmark.h>

namespace {

using vyrbench::StartedGame;

// One frame of the game controller's calls into the boost view for both boosts, with the money overview
// loaded so that its values are passed on; the tower-speed overview stays unloaded: the view only looks.
void BM_BoostViewFrame(benchmark::State& state) {
    StartedGame game;
    vyr::GameController& controller = game.Game();
    vyr::UIResourced& screens = *controller.infoBox->ResourcedUI();
    if (screens.GetInstance(vyr::LazyScreens::MoneyBoost, true, true) == nullptr) {
        state.SkipWithError("the money overview did not load");
        return;
    }
    for (auto _ : state) {
        controller.UpdateBonusMoneyTimer(true);
        controller.UpdateTowerBonusSpeedTimer(true);
    }
    if (screens.GetInstance(vyr::LazyScreens::TowerBoost, false, false) != nullptr) {
        state.SkipWithError("a frame of the boost view loaded a lazy screen");
    }
}
BENCHMARK(BM_BoostViewFrame);

} // namespace
