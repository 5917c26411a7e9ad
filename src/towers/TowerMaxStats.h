#pragma once

#include "towers/MaxStats.h"

namespace vyr {

// The reference maxima of the statistic gauges, one set per tower kind, and the factor that turns
// damage into the number a card shows.
struct TowerMaxStats {
    static constexpr const char* RecordName = "TowerMaxStats";

    float multiplierStatisticCard = 10.0f;
    MaxStats stcStats;
    MaxStats dotStats;
    MaxStats freezeStats;
    MaxStats splashStats;
    MaxStats aBStats;
    MaxStats antiAirStats;

    template <class V>
    void Visit(V& v) {
        v("multiplierStatisticCard", multiplierStatisticCard);
        v("stcStats", stcStats);
        v("dotStats", dotStats);
        v("freezeStats", freezeStats);
        v("splashStats", splashStats);
        v("aBStats", aBStats);
        v("antiAirStats", antiAirStats);
    }
};

} // namespace vyr
