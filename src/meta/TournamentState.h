#pragma once

#include "economy/TimelineIAPState.h"
#include "game/TournamentSettings.h"
#include "lib/DateTime.h"
#include "meta/TournamentContestant.h"

#include <optional>
#include <string>
#include <vector>

namespace vyr {

// The running tournament's saved record ("tournaments"): its definition and window, the contestants,
// the end reward, the milestones and the rank the leaderboard showed last.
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

    using Contestant = TournamentContestant;

    bool shownTournamentStart = false;
    bool rewarded = false;
    std::optional<TournamentSettings::Tournament> currentTournament; // absent in an empty record
    std::optional<std::string> eventStage;                           // nothing writes it
    DateTime timeStart;
    DateTime timeEnd;
    std::vector<Contestant> contestants;
    std::optional<TournamentSettings::TournamentRewardData> reward;
    int runsPlayed = 0;
    std::vector<MilestoneState> milestones;
    int previousPosition = 0;
    bool shownRankChange = false;
    // The tournament's event offer.
    PackOfferAvailability offerState = PackOfferAvailability::NotYet;

    // Not saved: where the player's row is, found again after loading and after the rows are filled.
    int playerIndex = -1;

    // The player's row as last found; none when it was not found or the rows changed size since.
    Contestant* Player();
    const Contestant* Player() const;

    // timeEnd minus now; negative after the end.
    TimeSpanSerializable::Duration TimeLeft(DateTime now) const;
    bool HasContestants() const { return !contestants.empty(); }
    Contestant* FindPlayerContestant();
    void OnStateLoaded() { UpdatePlayerReference(); }
    void UpdatePlayerReference();
    Contestant* GetContestant(int id);
    // By stored progression, ascending.
    std::vector<const Contestant*> GetSortedContestants() const;
    // 1 plus the rows strictly ahead of the player (ties share the better place); 0 without a player.
    int CalculatePlayerRank() const;

    template <class V>
    void Visit(V& v) {
        v("shownTournamentStart", shownTournamentStart);
        v("rewarded", rewarded);
        v("currentTournament", currentTournament);
        v("eventStage", eventStage);
        v("timeStart", timeStart);
        v("timeEnd", timeEnd);
        v("contestants", contestants);
        v("reward", reward);
        v("runsPlayed", runsPlayed);
        v("milestones", milestones);
        v("previousPosition", previousPosition);
        v("shownRankChange", shownRankChange);
        v("offerState", offerState);
    }
};

} // namespace vyr
