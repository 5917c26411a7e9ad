#pragma once

#include "game/IRemoteConfig.h"

#include <cstdint>

namespace vyr {

// The remote block "BossRewards": the gems paid for a boss.
class BossReward : public IRemoteConfig {
public:
    static constexpr const char* RecordName = "BossReward";

    std::string_view FieldName() const override { return "BossRewards"; }
    bool SanityCheck(GameContext*) override { return true; }

    template <class V>
    void Visit(V& v) {
        v("premiumBase", premiumBase);
        v("premiumFactor", premiumFactor);
    }

    std::int32_t premiumBase = 0;
    float premiumFactor = 0.0f;
};

} // namespace vyr
