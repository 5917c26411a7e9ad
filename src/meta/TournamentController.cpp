#include "meta/TournamentController.h"

#include "app/GameController.h"
#include "meta/ITournamentPlayer.h"

namespace vyr {

void TournamentController::Initialize(GameController& parent, ITournamentPlayer& player) {
    player_ = &player;
    GameBehaviour::Initialize(parent);
    HandleUpdate();
}

void TournamentController::HandleUpdate() {
    currentTournamentState_ = CalculateState();
}

TournamentController::ActivityState TournamentController::CalculateState() const {
    // An empty record (no tournament yet) ends at the smallest time.
    if (!gameController || state.timeEnd.Ticks() == 0) {
        return ActivityState::NotStarted;
    }
    const std::int64_t now = BaseGameController::CurrentTime().Ticks();
    if (state.timeEnd.Ticks() <= now) {
        return state.rewarded ? ActivityState::Claimed : ActivityState::Ended;
    }
    return state.timeStart.Ticks() <= now ? ActivityState::Active : ActivityState::NotStarted;
}

void TournamentController::UpdateContestants(CalculationType type) {
    // The record holds no simulated opponents yet, so there are no scores to bring forward.
    static_cast<void>(type);
}

} // namespace vyr
