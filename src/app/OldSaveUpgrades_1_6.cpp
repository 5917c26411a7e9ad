/*
 * Restarts the daily deals in an old premium currency record, with the refresh counter at 1 and
 * the current time as their start.
 */
#include "app/OldSaveUpgrades_1_6.h"

#include "app/BaseGameController.h"
#include "economy/PremiumCurrencyController.h"
#include "lib/ISaveController.h"

namespace vyr {

void OldSaveUpgrades_1_6::UpgradePremiumState(IGameController& gameController) {
    using State = PremiumCurrencyController::PremiumCurrencyState;
    ISaveController& saveGame = gameController.SaveGame();
    std::optional<State> state = saveGame.GetObject<State>(PremiumCurrencyController::SAVE_PremiumCurrency);
    if (!state) {
        return;
    }
    // Left alone only if the counter is already running and no gift box time is stored; either
    // condition failing restarts the deals.
    if (state->dailyDealRefreshCounter != 0 && state->lastGiftLootboxReceived.Ticks() <= DateTime().Ticks()) {
        return;
    }
    state->dailyDealRefreshCounter = 1;
    state->dailyDealStartTimestamp = BaseGameController::CurrentTime();
    saveGame.SetObject(PremiumCurrencyController::SAVE_PremiumCurrency, *state);
}

} // namespace vyr
