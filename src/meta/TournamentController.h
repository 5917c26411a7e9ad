#pragma once

#include "game/ITournamentView.h"
#include "game/PersistedGameBehaviour.h"
#include "game/TournamentSettings.h"
#include "lib/BigValue.h"
#include "lib/EnumNames.h"
#include "lib/LambdaComparer.h"
#include "lib/TimeSpanSerializable.h"
#include "meta/ITournamentController.h"
#include "meta/TournamentContestant.h"
#include "meta/TournamentState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vyr {

class ITournamentPlayer;
struct TournamentUISettings;

// The weekly tournament against simulated opponents, saved as "tournaments": its state from the clock,
// the start of each tournament, the opponents' catch-up, the player's rank, the wave milestones and the
// end reward.
class TournamentController : public PersistedGameBehaviour<TournamentState>,
                             public ITournamentController,
                             public ITournamentView {
public:
    enum class ActivityState : int { NotStarted = 0, Active = 1, Ended = 2, Claimed = 3 };
    // How far the opponents' scores are brought forward (both reach the same result).
    enum class CalculationType : int { Normal = 0, Offline = 1 };

    static constexpr const char* SAVE_Tournaments = "tournaments";

    using Contestant = TournamentContestant;
    using Session = TournamentContestant::Session;

    // One row of the leaderboard (not saved).
    struct ContestantScore {
        std::int32_t id = -1;
        bool isPlayer = false;
        BigValue progression = BigValue(0.0);
        BigValue addedProgression = BigValue(0.0);
        BigValue score = BigValue(0.0);
        BigValue addedScore = BigValue(0.0);

        BigValue Progression() const { return progression + addedProgression; }
        BigValue Score() const { return score + addedScore; }
    };
    // Stored progression, largest first; the added parts never take part.
    static inline const LambdaComparer<ContestantScore> compProgressionDescending =
        LambdaComparer<ContestantScore>::FromReversed([](const ContestantScore& c) { return c.progression; });

    // The leaderboard rows, sorted; absent until first built.
    std::optional<std::vector<ContestantScore>> latestScores;

    using GameBehaviour::Initialize;
    // Takes the player side, initialises with the game controller (loading the record) and updates once.
    void Initialize(IGameController& parent, ITournamentPlayer& player);
    // The state from the clock; reports when it turns active or stops being active.
    void HandleUpdate() override;
    bool LoadData() override;
    ActivityState CalculateState() const;
    void UpdateTournamentState() { currentTournamentState_ = CalculateState(); }

    // The record's fields.
    const std::optional<TournamentSettings::Tournament>& CurrentTournament() const {
        return state.currentTournament;
    }
    void SetCurrentTournament(std::optional<TournamentSettings::Tournament> tournament);
    const std::vector<Contestant>& Contestants() const { return state.contestants; }
    void SetContestants(std::vector<Contestant> contestants);
    DateTime TimeStart() const { return state.timeStart; }
    DateTime TimeEnd() const { return state.timeEnd; }
    TimeSpanSerializable::Duration TimeLeft() const;
    int RunsPlayed() const { return state.runsPlayed; }
    bool Rewarded() const { return state.rewarded; }
    const std::optional<std::string>& EventStage() const { return state.eventStage; }
    const std::vector<TournamentState::MilestoneState>& Milestones() const { return state.milestones; }
    bool ShownTournamentStart() const { return state.shownTournamentStart; }
    void SetShownTournamentStart(bool shown);
    int PreviousPosition() const { return state.previousPosition; }
    void SetPreviousPosition(int position);
    bool ShownRankChange() const { return state.shownRankChange; }
    void SetShownRankChange(bool shown);
    PackOfferAvailability OfferState() const override { return state.offerState; }
    void SetOfferState(PackOfferAvailability offerState) override;
    const Contestant* PlayerContestant() const { return state.Player(); }

    ActivityState CurrentTournamentState() const { return currentTournamentState_; }
    bool IsTournamentActive() const override { return currentTournamentState_ == ActivityState::Active; }
    // The player's place in the rows (1-based); 0 before the rows were built or without a player row.
    int PlayerRank() const override { return playerRank_; }
    // The player's row in latestScores; none without one.
    const ContestantScore* PlayerScore() const;
    ITournamentPlayer* Player() const { return player_; }
    // GameSettings::Tournaments and GameSettings.tournamentUI.
    const vyr::TournamentSettings& Tournaments() const;
    const vyr::TournamentUISettings& TournamentUI() const;

    // The next tournament from the schedule; without one the old record stays.
    void StartNewTournament();
    void CompleteTournament() { StartNewTournament(); }
    // The player and participants - 1 generated opponents, each with its first day of runs.
    void FillContestantList();
    // The player's progress: ignored after the end and without a player row.
    void AddPlayerScore(const BigValue& progression, const BigValue& score);
    // Brings every opponent up to date at now (the end once it passed).
    void UpdateContestants(CalculationType type);
    // Rebuilds the rows from the record, sorted, and the player's rank; nothing before the start.
    void GenerateLatestScores();
    // The player's unsaved part of the running wave on the rows (only with the live top bar).
    void UpdateLatestScores(const BigValue& playerProgression, const BigValue& playerScore);
    int UpdatePlayerRank();
    std::string GetContestantName(int id) const;
    void AddRun();

    int FirstLockedMilestoneIndex() const override { return firstLockedMilestoneIndex_; }
    int FirstClaimableMilestoneIndex() const { return firstClaimableMilestoneIndex_; }
    int CalculateMilestonesClaimed() const override;
    // The state of milestone index, made (unsaved) up to it; a throw-away default for a negative index.
    TournamentState::MilestoneState& GetMilestoneState(int index);
    void SetMilestoneUnlocked(int index);
    void SetMilestoneUnlockShown(int index);
    void SetMilestoneClaimed(int index);
    int CalculateFirstLockedMilestoneIndex();
    int CalculateFirstClaimableMilestoneIndex();
    void InitializeMilestones();

    // The place's end reward, kept in the record the first time it is asked for after the end.
    const TournamentSettings::TournamentRewardData* GetReward() override;
    // Only while Ended and not rewarded: the rewarded mark, the place's lootboxes, the completed count
    // and the next tournament, saved together. Later calls pay nothing and answer false.
    bool AcceptReward() override;
    void LogTournamentStart(std::uint32_t) override {}
    void LogTournamentEnd(std::uint32_t, int, int) override {}

    // Developer-menu hooks without effect.
    void EndTournamentQuickly() {}
    void ResetTimers() {}
    void MoveTournamentTime() {}

protected:
    void OnInitialize() override;
    std::string PersistedFieldName() const override { return SAVE_Tournaments; }

private:
    void SortRows();

    ITournamentPlayer* player_ = nullptr;
    ActivityState currentTournamentState_ = ActivityState::NotStarted;
    bool wasTournamentActive_ = false;
    int playerRank_ = 0;
    int firstLockedMilestoneIndex_ = -1;
    int firstClaimableMilestoneIndex_ = -1;
    TournamentState::MilestoneState discardedMilestone_;
};

} // namespace vyr
