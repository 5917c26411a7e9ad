/*
 * Holds one set of colours as a plain record whose Visit offers each field by name to a visitor.
 */
#pragma once

#include "engine/Color.h"

namespace vyr {

// A colour theme of paths, tower spots, the camera background and the top bar.
struct Theme {
    static constexpr const char* RecordName = "Theme";

    engine::Color stashColor = engine::Color::white();
    engine::Color towerSpotColor = engine::Color::white();
    engine::Color path = engine::Color::white();
    engine::Color pathEdge = engine::Color::white();
    engine::Color background = engine::Color::white();
    engine::Color overlayColor = engine::Color::black();
    engine::Color overlayTextColor = engine::Color::black();
    // Opaque magenta, full red and blue without green, is the default of this and the next three
    // colours.
    engine::Color goalIconColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color primaryTopUIColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color secondaryTopUIColor{1.0f, 0.0f, 1.0f, 1.0f};
    engine::Color bossWaveColor{1.0f, 0.0f, 1.0f, 1.0f};

    // Fields are passed as they are, not as copies, so a visitor may fill them in; a new colour
    // must be listed here or visitors miss it.
    template <class V>
    void Visit(V& v) {
        v("stashColor", stashColor);
        v("towerSpotColor", towerSpotColor);
        v("path", path);
        v("pathEdge", pathEdge);
        v("background", background);
        v("overlayColor", overlayColor);
        v("overlayTextColor", overlayTextColor);
        v("goalIconColor", goalIconColor);
        v("primaryTopUIColor", primaryTopUIColor);
        v("secondaryTopUIColor", secondaryTopUIColor);
        v("bossWaveColor", bossWaveColor);
    }
};

} // namespace vyr
