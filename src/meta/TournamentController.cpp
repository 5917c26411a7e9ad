#include "meta/TournamentController.h"

#include "app/GameController.h"
#include "app/GameSettings.h"
#include "lib/ArrayExtensions.h"
#include "lib/DevLog.h"
#include "meta/ITournamentPlayer.h"
#include "meta/PlayerController.h"

#include <algorithm>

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

void TournamentController::StartNewTournament() {
    const TournamentSettings& settings = GameSettings().tournamentsObj.settings;
    const int played = player_ != nullptr ? player_->TournamentsPlayed() : 0;
    const TournamentSettings::Tournament* next =
        settings.GetNextTournament(static_cast<std::uint32_t>(played));
    currentTournament_ = next != nullptr ? *next : TournamentSettings::Tournament{};
    const DateTime now = BaseGameController::CurrentTime();
    state = TournamentState{};
    state.timeStart = now;
    const std::int64_t length = std::max<std::int64_t>(0, NextTournamentLength(played == 0).ticks);
    state.timeEnd = now.AddTicksClamped(length);
    contestants.clear();
    SetDirty();
    HandleUpdate();
}

TimeSpanSerializable TournamentController::NextTournamentLength(bool isFirst) const {
    const TournamentSettings& settings = GameSettings().tournamentsObj.settings;
    if (isFirst || settings.tournaments.empty()) {
        return settings.firstTournamentLength;
    }
    return settings.tournaments.front().length;
}

void TournamentController::UpdateContestants(CalculationType type) {
    static_cast<void>(type);
    ArrayExtensions::SortCW(contestants, compProgressionDescending, 0, -1);
}

void TournamentController::AddPlayerScore(const BigValue& progression, const BigValue& score) {
    if (currentTournamentState_ == ActivityState::Ended) {
        return;
    }
    const auto player =
        std::find_if(contestants.begin(), contestants.end(), [](const Contestant& c) { return c.isPlayer; });
    if (player == contestants.end()) {
        return;
    }
    player->progression = player->progression + progression;
    player->score = player->score + score;
    UpdateContestants(CalculationType::Normal);
    SetDirty();
}

int TournamentController::PlayerRank() const {
    const auto player =
        std::find_if(contestants.begin(), contestants.end(), [](const Contestant& c) { return c.isPlayer; });
    return player == contestants.end() ? 0 : static_cast<int>(player - contestants.begin()) + 1;
}

int TournamentController::FirstLockedMilestoneIndex() const {
    const auto locked = std::find_if(state.milestones.begin(), state.milestones.end(),
                                     [](const TournamentState::MilestoneState& m) { return !m.unlocked; });
    return static_cast<int>(locked - state.milestones.begin());
}

int TournamentController::CalculateMilestonesClaimed() const {
    return static_cast<int>(
        std::count_if(state.milestones.begin(), state.milestones.end(),
                      [](const TournamentState::MilestoneState& m) { return m.claimed; }));
}

TournamentState::MilestoneState& TournamentController::GetMilestoneState(int index) {
    if (index < 0) {
        DevLog::LogError(this, "Negative index {0}, returning a default instance.", index);
        discardedMilestone_ = {};
        return discardedMilestone_;
    }
    if (state.milestones.size() <= static_cast<std::size_t>(index)) {
        state.milestones.resize(static_cast<std::size_t>(index) + 1);
    }
    return state.milestones[static_cast<std::size_t>(index)];
}

void TournamentController::SetMilestoneUnlocked(int index) {
    GetMilestoneState(index).unlocked = true;
    SetDirty();
}

void TournamentController::SetOfferState(PackOfferAvailability offerState) {
    state.offerState = offerState;
    SetDirty();
}

bool TournamentController::AcceptReward() {
    state.rewarded = true;
    SetDirty();
    const TournamentSettings& settings = GameSettings().tournamentsObj.settings;
    const TournamentSettings::TournamentRewardData* reward = settings.GetReward(PlayerRank());
    PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
    if (reward != nullptr && player != nullptr) {
        for (int i = 0; i < reward->lootbox.amount; ++i) {
            player->AddLootbox(reward->lootbox.lootbox);
        }
    }
    if (player_ != nullptr) {
        player_->CompleteTournament();
    }
    StartNewTournament();
    return reward != nullptr;
}

} // namespace vyr
