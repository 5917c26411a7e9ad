#pragma once

#include "app/PersistedGameBehaviour.h"
#include "lib/BigValue.h"
#include "lib/EnumNames.h"
#include "lib/LambdaComparer.h"
#include "meta/TournamentSettings.h"
#include "meta/TournamentState.h"

#include <string>
#include <vector>

namespace vyr {

class ITournamentPlayer;

// The weekly tournament against simulated opponents, saved as "tournaments".
class TournamentController : public PersistedGameBehaviour<TournamentState> {
public:
    enum class ActivityState : int { NotStarted = 0, Active = 1, Ended = 2, Claimed = 3 };
    // How far the opponents' scores are brought forward.
    enum class CalculationType : int { Normal = 0, Offline = 1 };

    static constexpr const char* SAVE_Tournaments = "tournaments";

    // One row of the leaderboard.
    struct Contestant {
        std::string name;
        BigValue progression;
        bool isPlayer = false;
        BigValue score = BigValue(0.0);
    };
    // Highest progression first.
    static inline const LambdaComparer<Contestant> compProgressionDescending =
        LambdaComparer<Contestant>::FromReversed([](const Contestant& c) { return c.progression; });

    // The latest scores, kept in leaderboard order.
    std::vector<Contestant> contestants;

    using GameBehaviour::Initialize;
    // Takes the player, initialises with the game controller (loading the record) and updates once.
    void Initialize(GameController& parent, ITournamentPlayer& player);
    // Recomputes the state from the game clock.
    void HandleUpdate() override;

    ActivityState CurrentTournamentState() const { return currentTournamentState_; }
    DateTime TimeStart() const { return state.timeStart; }
    DateTime TimeEnd() const { return state.timeEnd; }
    // The running tournament's set-up (its event stage in `stage`).
    const TournamentSettings::Tournament& CurrentTournament() const { return currentTournament_; }
    // Starts the player's next tournament now: a fresh record running for the tournament's length.
    void StartNewTournament();
    // Brings the opponents' scores up to date and puts the rows back in leaderboard order; how far the
    // scores grow comes with the tournament's own simulation.
    void UpdateContestants(CalculationType type);
    // The player's progress: ignored once the tournament ended or without a player row.
    void AddPlayerScore(const BigValue& progression, const BigValue& score);

    // The player's 1-based place among the contestants; 0 without a player row.
    int PlayerRank() const;
    // The rank before the last change.
    int PreviousPosition() const { return state.previousPosition; }
    // The smallest milestone index not unlocked yet.
    int FirstLockedMilestoneIndex() const;
    int CalculateMilestonesClaimed() const;
    // The state of milestone index, made (unsaved) up to it; a throw-away default for a negative index.
    TournamentState::MilestoneState& GetMilestoneState(int index);
    void SetMilestoneUnlocked(int index);
    PackOfferAvailability OfferState() const { return state.offerState; }
    void SetOfferState(PackOfferAvailability offerState);
    // Marks the tournament rewarded, queues the lootboxes of the player's rank, completes the tournament
    // for the player and starts the next one; true when the rank had a reward.
    bool AcceptReward();
    void MoveTournamentTime() {}
    void ResetTimers() {}
    void EndTournamentQuickly() {}

protected:
    std::string PersistedFieldName() const override { return SAVE_Tournaments; }

private:
    ActivityState CalculateState() const;

    TimeSpanSerializable NextTournamentLength(bool isFirst) const;

    ITournamentPlayer* player_ = nullptr;
    TournamentSettings::Tournament currentTournament_;
    ActivityState currentTournamentState_ = ActivityState::NotStarted;
    TournamentState::MilestoneState discardedMilestone_;
};

} // namespace vyr
