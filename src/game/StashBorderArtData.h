#pragma once

#include "engine/Color.h"

namespace vyr {

// The stash border's colours: at rest and when it bumps.
struct StashBorderArtData {
    static constexpr const char* RecordName = "StashBorderArtData";

    engine::Color startColour = engine::Color::FromBytes(139, 158, 163, 255);
    engine::Color bumpColour = engine::Color::FromBytes(255, 34, 34, 255);

    template <class V>
    void Visit(V& v) {
        v("startColour", startColour);
        v("bumpColour", bumpColour);
    }
};

} // namespace vyr
