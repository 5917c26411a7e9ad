#pragma once

#include "meta/BaseRewardTrack.h"

namespace vyr {

// Counts the videos that start or extend the money boost, saved as "MoneyTrack".
class MoneyRewardTrack : public BaseRewardTrack {
public:
    std::string TrackingName() const override { return "MoneyTrack"; }
    const AdSettings::AdReward& Data() const override { return Settings().moneyTrack; }
    bool ShouldRewardFor(AdPlacement placement) const override {
        return placement == AdPlacement::MoneyStart || placement == AdPlacement::MoneyExtend;
    }
};

} // namespace vyr
