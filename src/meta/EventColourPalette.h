#pragma once

#include "engine/Color.h"
#include "game/TournamentSettings.h"

namespace vyr {

// The road colours of the event island for one kind of tournament.
struct EventColourPalette {
    static constexpr const char* RecordName = "EventColourPalette";
    TournamentType tournamentID = TournamentType::None;
    engine::Color lockedIslandRoad = engine::Color::black();
    engine::Color unlockedIslandRoad = engine::Color::black();

    template <class V>
    void Visit(V& v) {
        v("tournamentID", tournamentID);
        v("lockedIslandRoad", lockedIslandRoad);
        v("unlockedIslandRoad", unlockedIslandRoad);
    }
};

} // namespace vyr
