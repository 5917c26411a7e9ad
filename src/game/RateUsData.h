#pragma once

namespace vyr {

// The rate-us cadence, in cleared waves.
struct RateUsData {
    static constexpr const char* RecordName = "RateUsData";

    int minimumRuns = 20;
    int intervalRuns = 25;
    // 0 or less: no limit.
    int maxTries = 3;

    template <class V>
    void Visit(V& v) {
        v("minimumRuns", minimumRuns);
        v("intervalRuns", intervalRuns);
        v("maxTries", maxTries);
    }
};

} // namespace vyr
