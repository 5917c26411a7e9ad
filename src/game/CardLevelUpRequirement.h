#pragma once

#include "lib/BigValue.h"

#include <cstdint>

namespace vyr {

// One row of a level-up table: what it costs to reach `level` (as the player sees it, from 1).
struct CardLevelUpRequirement {
    static constexpr const char* RecordName = "CardLevelUpRequirement";

    // A level-up that can never happen (a card kind without a table of its own).
    static const CardLevelUpRequirement ERROR;

    int level = 0;
    std::uint32_t duplicatesNeeded = 0;
    BigValue mediumCurrencyNeeded = BigValue(100.0);

    template <class V>
    void Visit(V& v) {
        v("level", level);
        v("duplicatesNeeded", duplicatesNeeded);
        v("mediumCurrencyNeeded", mediumCurrencyNeeded);
    }
};

} // namespace vyr
