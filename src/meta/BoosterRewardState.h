#pragma once

#include "meta/AdRewardState.h"

#include <cstdint>

namespace vyr {

// A boost's reward track record: the count toward the next reward and every video it ever counted.
struct BoosterRewardState : AdRewardState {
    static constexpr const char* RecordName = "BoosterRewardState";

    // Never reduced when a reward is paid.
    std::uint64_t totalEver = 0;

    template <class V>
    void Visit(V& v) {
        AdRewardState::Visit(v);
        v("totalEver", totalEver);
    }
};

} // namespace vyr
