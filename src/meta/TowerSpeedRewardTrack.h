#pragma once

#include "meta/BaseRewardTrack.h"

namespace vyr {

// Counts the videos that start or extend the tower-speed boost (and the kickstart's tower-speed
// reward), saved as "TowerSpeedTrack".
class TowerSpeedRewardTrack : public BaseRewardTrack {
public:
    std::string TrackingName() const override { return "TowerSpeedTrack"; }
    const AdSettings::AdReward& Data() const override { return Settings().towerSpeedTrack; }
    bool ShouldRewardFor(AdPlacement placement) const override {
        return placement == AdPlacement::TowerSpeedStart || placement == AdPlacement::TowerSpeedExtend;
    }
};

} // namespace vyr
