#pragma once

#include "game/WaveReward.h"

#include <vector>

namespace vyr {

// The repeating layout of reward waves: the gaps between them (used cyclically) and their rewards.
struct WaveRewardPattern {
    static constexpr const char* RecordName = "WaveRewardPattern";

    int startOffset = 15;
    std::vector<int> wavePattern;
    std::vector<WaveReward> rewardPattern;

    template <class V>
    void Visit(V& v) {
        v("startOffset", startOffset);
        v("wavePattern", wavePattern);
        v("rewardPattern", rewardPattern);
    }
};

} // namespace vyr
