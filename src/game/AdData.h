#pragma once

namespace vyr {

// Advertisement timing.
struct AdData {
    static constexpr const char* RecordName = "AdData";

    // Seconds to wait after a video closed for the service's rewarded message.
    float rewardCallBackGracePeriod = 1.0f;

    template <class V>
    void Visit(V& v) {
        v("rewardCallBackGracePeriod", rewardCallBackGracePeriod);
    }
};

} // namespace vyr
