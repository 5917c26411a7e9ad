#pragma once

#include "engine/MonoBehaviour.h"
#include "meta/EventColourPalette.h"
#include "meta/WorldColourPalette.h"

#include <optional>
#include <vector>

namespace vyr {

// The world map's colours and unlock timings. The record is what the scene reads from its description.
struct WorldArtSettingsData : IslandColours {
    static constexpr const char* RecordName = "WorldArtSettings";
    std::vector<WorldColourPalette> woldPalettes;
    std::vector<EventColourPalette> eventPalettes;
    // Seconds from an unlock's start to its animation, and the animation's length.
    float unlockDelay = 1.0f;
    float unlockAnimationLength = 1.0f;

    template <class V>
    void Visit(V& v) {
        IslandColours::Visit(v);
        v("woldPalettes", woldPalettes);
        v("eventPalettes", eventPalettes);
        v("unlockDelay", unlockDelay);
        v("unlockAnimationLength", unlockAnimationLength);
    }
};

class WorldArtSettings : public engine::MonoBehaviour, public WorldArtSettingsData {
public:
    // The world's palette; the fallback (the settings' own colours) when there is none.
    const WorldColourPalette& GetColourPalette(WorldID worldID);
    // None when the tournament kind has no palette.
    const EventColourPalette* GetColourPalette(TournamentType tournament) const;

private:
    std::optional<WorldColourPalette> fallbackPalette_;
};

} // namespace vyr
