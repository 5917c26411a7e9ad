/*
 * Looks up the map's colours by world or by tournament kind. Both lookups scan a list and take the
 * first match; only the world lookup has a fallback.
 */
#include "meta/WorldArtSettings.h"

#include <algorithm>

namespace vyr {

const WorldColourPalette& WorldArtSettings::GetColourPalette(WorldID worldID) {
    const auto found = std::find_if(woldPalettes.begin(), woldPalettes.end(),
                                    [worldID](const WorldColourPalette& p) { return p.worldID == worldID; });
    if (found != woldPalettes.end()) {
        return *found;
    }
    // Built on the first miss and reused, so later changes to the settings' own colours do not
    // reach it. Its worldID stays None.
    if (!fallbackPalette_) {
        fallbackPalette_.emplace();
        static_cast<IslandColours&>(*fallbackPalette_) = static_cast<const IslandColours&>(*this);
    }
    return *fallbackPalette_;
}

const EventColourPalette* WorldArtSettings::GetColourPalette(TournamentType tournament) const {
    const auto found =
        std::find_if(eventPalettes.begin(), eventPalettes.end(),
                     [tournament](const EventColourPalette& p) { return p.tournamentID == tournament; });
    return found != eventPalettes.end() ? &*found : nullptr;
}

} // namespace vyr
