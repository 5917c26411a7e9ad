#pragma once

#include "game/PersistedGameBehaviour.h"
#include "meta/BonusPickupState.h"

namespace vyr {

// The bonus bags that drop on kills: their cooldowns are saved as "BonusPickup".
class BonusPickupController : public PersistedGameBehaviour<BonusPickupState> {
public:
    static constexpr const char* SAVE_BonusPickup = "BonusPickup";

    DateTime MoneyBagSpawnTime() const { return state.moneyBagSpawnTime; }
    void SetMoneyBagSpawnTime(DateTime time);
    DateTime RouletteBagSpawnTime() const { return state.rouletteBagSpawnTime; }
    void SetRouletteBagSpawnTime(DateTime time);
    DateTime MediumCurrencySpawnTime() const { return state.mediumCurrencySpawnTime; }
    void SetMediumCurrencySpawnTime(DateTime time);
    DateTime RouletteBagResetTime() const { return state.rouletteBagResetTime; }
    void SetRouletteBagResetTime(DateTime time);
    int RouletteBagsRemaining() const { return state.rouletteBagsRemaining; }
    void SetRouletteBagsRemaining(int remaining);

    // Closes the money bag and starts its cooldown: now plus the remote money-bag cooldown time.
    void OnMoneyBagRewarded();
    // Granting the roulette and medium-currency bags' contents comes with the bags' own code.
    void OnRouletteBagRewarded() {}
    void OnMediumCurrencyBagRewarded() {}

protected:
    std::string PersistedFieldName() const override { return SAVE_BonusPickup; }
};

} // namespace vyr
