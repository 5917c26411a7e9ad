#pragma once

namespace vyr {

// A reward track's saved count: videos counted toward its next reward.
struct AdRewardState {
    static constexpr const char* RecordName = "AdRewardState";

    int count = 0;

    template <class V>
    void Visit(V& v) {
        v("count", count);
    }
};

} // namespace vyr
