#pragma once

#include "lib/DateTime.h"

namespace vyr {

// The bonus bags' cooldowns and allowance, saved as "BonusPickup"; times on the game clock (UTC).
struct BonusPickupState {
    static constexpr const char* RecordName = "BonusPickupState";

    DateTime moneyBagSpawnTime;
    DateTime rouletteBagSpawnTime;
    DateTime mediumCurrencySpawnTime;
    DateTime rouletteBagResetTime;
    int rouletteBagsRemaining = 0;

    template <class V>
    void Visit(V& v) {
        v("moneyBagSpawnTime", moneyBagSpawnTime);
        v("rouletteBagSpawnTime", rouletteBagSpawnTime);
        v("mediumCurrencySpawnTime", mediumCurrencySpawnTime);
        v("rouletteBagResetTime", rouletteBagResetTime);
        v("rouletteBagsRemaining", rouletteBagsRemaining);
    }
};

} // namespace vyr
