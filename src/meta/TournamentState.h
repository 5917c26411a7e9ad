#pragma once

#include "economy/TimelineIAPState.h"
#include "lib/DateTime.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The running tournament's saved record ("tournaments").
struct TournamentState {
    static constexpr const char* RecordName = "TournamentState";

    struct MilestoneState {
        static constexpr const char* RecordName = "MilestoneState";
        bool unlocked = false;
        bool shownUnlockSequence = false;
        bool claimed = false;

        template <class V>
        void Visit(V& v) {
            v("unlocked", unlocked);
            v("shownUnlockSequence", shownUnlockSequence);
            v("claimed", claimed);
        }
    };

    bool shownTournamentStart = false;
    bool rewarded = false;
    std::optional<std::string> eventStage; // nothing writes it
    DateTime timeStart;
    DateTime timeEnd;
    int runsPlayed = 0;
    std::vector<MilestoneState> milestones;
    int previousPosition = 0;
    bool shownRankChange = false;
    // The tournament's event offer.
    PackOfferAvailability offerState = PackOfferAvailability::NotYet;

    template <class V>
    void Visit(V& v) {
        v("shownTournamentStart", shownTournamentStart);
        v("rewarded", rewarded);
        v("eventStage", eventStage);
        v("timeStart", timeStart);
        v("timeEnd", timeEnd);
        v("runsPlayed", runsPlayed);
        v("milestones", milestones);
        v("previousPosition", previousPosition);
        v("shownRankChange", shownRankChange);
        v("offerState", offerState);
    }
};

} // namespace vyr
