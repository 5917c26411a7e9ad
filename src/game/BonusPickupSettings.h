/*
 * Holds the tunable values of the bonus bags, each with a default that stands until a visitor
 * overwrites it. FieldName names the block, and Visit hands over the fields one by one under their
 * keys.
 */
#pragma once

#include "game/IRemoteConfig.h"
#include "lib/TimeSpanSerializable.h"

namespace vyr {

// The remote block "BonusPickupSettings" of the bonus bags (GameSettings::BonusPickupSettings).
class BonusPickupSettings : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "BonusPickupSettings";

    std::string_view FieldName() const override { return "BonusPickupSettings"; }
    // Accepts whatever values were loaded and never touches the context, so code using the
    // settings cannot assume they are in range.
    bool SanityCheck(GameContext*) override { return true; }

    // A new field needs an entry here too, or visitors will pass it by.
    template <class V>
    void Visit(V& v) {
        v("mediumCurrencyBagUnlockWave", mediumCurrencyBagUnlockWave);
        v("rouletteLimitEnabled", rouletteLimitEnabled);
        v("rouletteLimit", rouletteLimit);
        v("rouletteLimitResetDuration", rouletteLimitResetDuration);
        v("minSpawnDistance", minSpawnDistance);
        v("mediumCurrencyBagShowDuration", mediumCurrencyBagShowDuration);
        v("rouletteBagShowDuration", rouletteBagShowDuration);
        v("towerBagShowDuration", towerBagShowDuration);
    }

    int mediumCurrencyBagUnlockWave = 9;
    bool rouletteLimitEnabled = false;
    int rouletteLimit = 5;
    TimeSpanSerializable rouletteLimitResetDuration = TimeSpanSerializable(1440);
    float minSpawnDistance = 2.0f;
    // Seconds.
    float mediumCurrencyBagShowDuration = 10.0f;
    float rouletteBagShowDuration = 10.0f;
    float towerBagShowDuration = 10.0f;
};

} // namespace vyr
