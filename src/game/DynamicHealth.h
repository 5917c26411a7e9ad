#pragma once

#include "game/IRemoteConfig.h"
#include "lib/BigValue.h"
#include "lib/MinMaxFloat.h"
#include "lib/Percentage.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vyr {

// The tuning of dynamic enemy health; also the remote block "DynamicHealth".
class DynamicHealth : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "DynamicHealth";

    std::string_view FieldName() const override { return "DynamicHealth"; }
    // Repairs reversed ranges; refuses, with the reason logged, a negative or non-finite value, a loss
    // maximum below 1, or an active stage with fewer than three waves per invasion.
    bool SanityCheck(GameContext* game) override;
    // Why the block cannot be used; none when it can.
    std::optional<std::string> Problem(int wavesPerInvasion) const;
    // Swaps min and max when min is greater.
    static void CheckMinMax(MinMaxFloat& checkSwap);

    template <class V>
    void Visit(V& v) {
        v("roundStart", roundStart);
        v("percentage", percentage);
        v("adjustment", adjustment);
        v("lossMax", lossMax);
        v("startHealth", startHealth);
        v("useInvasionCurve", useInvasionCurve);
        v("enableDynamicLossAdjustment", enableDynamicLossAdjustment);
        v("lossAdjustment", lossAdjustment);
        v("lossAdjustmentPercentage", lossAdjustmentPercentage);
        v("hitsRequired", hitsRequired);
    }

    // One-based invasion from which the first stage uses dynamic health.
    std::int32_t roundStart = 5;
    MinMaxFloat percentage = MinMaxFloat(0.7f, 1.4f);
    MinMaxFloat adjustment = MinMaxFloat(0.8f, 1.2f);
    // At least 1.
    std::int32_t lossMax = 5;
    BigValue startHealth = BigValue(7.0);
    bool useInvasionCurve = false;
    bool enableDynamicLossAdjustment = true;
    std::int32_t lossAdjustment = 5;
    Percentage lossAdjustmentPercentage = Percentage(2);
    // The minimum health in seconds of the towers' damage per second.
    float hitsRequired = 1.0f;
};

} // namespace vyr
