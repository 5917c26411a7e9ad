#pragma once

#include "cards/BoonType.h"
#include "lib/MinMaxFloat.h"

#include <cstdint>

namespace vyr {

// One boon of an ally: a boost in percent that grows from ally level 1 to level `levels`.
struct BoonDefinition {
    static constexpr const char* RecordName = "BoonDefinition";

    // The boost in percent at an ally level; needs `levels` of 2 or more.
    float CalcBoonValue(std::uint32_t level) const;

    template <class V>
    void Visit(V& v) {
        v("levels", levels);
        v("boon", boon);
        v("value", value);
    }

    std::uint32_t levels = 10;
    BoonType boon = BoonType::None;
    MinMaxFloat value = MinMaxFloat(1.0f, 10.0f);
};

} // namespace vyr
