#pragma once

#include "game/IRemoteConfig.h"
#include "lib/Percentage.h"

namespace vyr {

// The remote block "BonusPickup": drop chances, cooldowns and rewards of the bonus bags.
class BonusPickupBalance : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "BonusPickupBalance";

    std::string_view FieldName() const override { return "BonusPickup"; }
    bool SanityCheck(GameContext*) override { return true; }

    template <class V>
    void Visit(V& v) {
        v("moneyBagDropChance", moneyBagDropChance);
        v("towerBagDropChance", towerBagDropChance);
        v("mediumCurrencyBagDropChance", mediumCurrencyBagDropChance);
        v("moneyBagCooldownTime", moneyBagCooldownTime);
        v("towerBagCooldownTime", towerBagCooldownTime);
        v("mediumCurrencyBagCooldownTime", mediumCurrencyBagCooldownTime);
        v("moneyBagReward", moneyBagReward);
        v("towerBagReward", towerBagReward);
        v("rouletteBagReward", rouletteBagReward);
        v("rouletteBagRewardB", rouletteBagRewardB);
        v("mediumCurrencyBagReward", mediumCurrencyBagReward);
    }

    Percentage moneyBagDropChance = Percentage(10);
    Percentage towerBagDropChance = Percentage(10);
    Percentage mediumCurrencyBagDropChance = Percentage(5);
    // Seconds.
    float moneyBagCooldownTime = 120.0f;
    float towerBagCooldownTime = 120.0f;
    float mediumCurrencyBagCooldownTime = 1800.0f;
    // The money bag pays the roulette price times this.
    int moneyBagReward = 10;
    int towerBagReward = 5;
    // Tower levels a roulette bag adds; the B value for the cohort RouletteBag_2Levels.
    int rouletteBagReward = 4;
    int rouletteBagRewardB = 2;
    int mediumCurrencyBagReward = 200;
};

} // namespace vyr
