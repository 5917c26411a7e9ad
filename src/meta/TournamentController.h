#pragma once

#include "app/PersistedGameBehaviour.h"
#include "lib/EnumNames.h"
#include "meta/TournamentState.h"

namespace vyr {

class ITournamentPlayer;

// The weekly tournament against simulated opponents, saved as "tournaments".
class TournamentController : public PersistedGameBehaviour<TournamentState> {
public:
    enum class ActivityState : int { NotStarted = 0, Active = 1, Ended = 2, Claimed = 3 };
    // How far the opponents' scores are brought forward.
    enum class CalculationType : int { Online = 0, Offline = 1 };

    static constexpr const char* SAVE_Tournaments = "tournaments";

    using GameBehaviour::Initialize;
    // Takes the player, initialises with the game controller (loading the record) and updates once.
    void Initialize(GameController& parent, ITournamentPlayer& player);
    // Recomputes the state from the game clock.
    void HandleUpdate() override;

    ActivityState CurrentTournamentState() const { return currentTournamentState_; }
    DateTime TimeStart() const { return state.timeStart; }
    DateTime TimeEnd() const { return state.timeEnd; }
    // Brings the opponents' scores up to date.
    void UpdateContestants(CalculationType type);
    void MoveTournamentTime() {}
    void ResetTimers() {}
    void EndTournamentQuickly() {}

protected:
    std::string PersistedFieldName() const override { return SAVE_Tournaments; }

private:
    ActivityState CalculateState() const;

    ITournamentPlayer* player_ = nullptr;
    ActivityState currentTournamentState_ = ActivityState::NotStarted;
};

} // namespace vyr
