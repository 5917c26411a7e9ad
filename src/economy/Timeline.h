#pragma once

#include "economy/RemoteOfferTimelineData.h"

#include <optional>
#include <string>

namespace vyr {

// One named offer timeline of the remote "Timelines" block.
struct Timeline {
    static constexpr const char* RecordName = "Timeline";

    std::string name;
    std::optional<RemoteOfferTimelineData> timeline;

    // Fails when any of its offers fails its check; a timeline without offers passes.
    bool SanityCheck() const { return !timeline || timeline->SanityCheck(); }

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("timeline", timeline);
    }
};

} // namespace vyr
