#pragma once

#include "game/DynamicHealth.h"

namespace vyr {

// What an event stage adds to its stage balance: its own dynamic-health tuning, used instead of the
// game balance's.
class EventStageBalance {
public:
    static constexpr const char* RecordName = "EventStageBalance";

    DynamicHealth dynamicHealth;

    template <class V>
    void Visit(V& v) {
        v("dynamicHealth", dynamicHealth);
    }

protected:
    EventStageBalance() = default;
};

} // namespace vyr
