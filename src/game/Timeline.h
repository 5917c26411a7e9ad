#pragma once

#include "game/RemoteOfferTimelineData.h"

#include <optional>
#include <string>

namespace vyr {

// One named offer timeline of the remote "Timelines" block.
struct Timeline {
    static constexpr const char* RecordName = "Timeline";

    std::string name;
    std::optional<RemoteOfferTimelineData> timeline;

    // Fails when its offers fail their checks; a timeline without offers passes.
    bool SanityCheck(const LootBoxData* boxes) const { return !timeline || timeline->SanityCheck(boxes); }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("timeline", timeline);
    }
};

} // namespace vyr
