#pragma once

namespace vyr {

// The tournament bar's behaviour (GameSettings::TournamentUISettings).
struct TournamentUISettings {
    static constexpr const char* RecordName = "TournamentUISettings";

    bool liveUpdateTopBar = false;

    template <class V>
    void Visit(V& v) {
        v("liveUpdateTopBar", liveUpdateTopBar);
    }
};

} // namespace vyr
