/*
 * Runs a tournament from the clock: a saved record holds the times and the contestants, and the
 * state follows from comparing those times with now. Player progress goes into the record, the
 * opponents are then brought up to date against it, and a sorted copy of the rows is built, from
 * which the player's rank is read. Claiming the end reward replaces the record with the next
 * tournament when the schedule has one. The record's setters mark it dirty for saving, while the
 * rows, the rank and the milestone indexes live only in memory.
 */
#include "meta/TournamentController.h"

#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/TournamentUISettings.h"
#include "lib/DevLog.h"
#include "lib/NameGenerator.h"
#include "meta/ITournamentPlayer.h"
#include "meta/PlayerController.h"
#include "meta/TournamentRandom.h"
#include "services/Analytics.h"

#include <algorithm>

namespace vyr {

namespace {

// Keys the stream of the opponents' generation apart from the day and run streams.
constexpr std::int64_t FillStream = -1;

} // namespace

void TournamentController::Initialize(IGameController& parent, ITournamentPlayer& player) {
    // Set before the base call, which loads the record, so the player side is already there for
    // anything that call starts.
    player_ = &player;
    GameBehaviour::Initialize(parent);
    HandleUpdate();
}

void TournamentController::OnInitialize() {
    LoadData();
    UpdateTournamentState();
    // Building the rows also runs UpdatePlayerRank, which compares against the initial rank of 0
    // and can so mark a change as pending. The two assignments below undo that and must stay after
    // this call.
    GenerateLatestScores();
    // No rank change is pending after a start.
    state.previousPosition = playerRank_;
    state.shownRankChange = true;
    SetDirty();
    InitializeMilestones();
}

bool TournamentController::LoadData() {
    const bool found = PersistedGameBehaviour<TournamentState>::LoadData();
    if (found) {
        state.OnStateLoaded();
        Analytics::LogTournamentRank(playerRank_);
    }
    return found;
}

void TournamentController::HandleUpdate() {
    UpdateTournamentState();
    const bool active = currentTournamentState_ == ActivityState::Active;
    // Only a change is reported. The flag starts as false, so a tournament already running at the
    // first update is reported once.
    if (active != wasTournamentActive_) {
        Analytics::LogTournamentActive(active);
        wasTournamentActive_ = active;
    }
}

// The end is tested first, and each bound belongs to the state it opens. With a start of 100 and
// an end of 200, 99 is NotStarted, 100 to 199 are Active, and from 200 on it is Ended until the
// reward is taken, then Claimed.
TournamentController::ActivityState TournamentController::CalculateState() const {
    if (!state.currentTournament || !gameController) {
        return ActivityState::NotStarted;
    }
    const std::int64_t now = IGameController::CurrentTime().Ticks();
    if (state.timeEnd.Ticks() <= now) {
        return state.rewarded ? ActivityState::Claimed : ActivityState::Ended;
    }
    return state.timeStart.Ticks() <= now ? ActivityState::Active : ActivityState::NotStarted;
}

const TournamentSettings& TournamentController::Tournaments() const {
    return GameSettings().Tournaments();
}

const TournamentUISettings& TournamentController::TournamentUI() const {
    return GameSettings().tournamentUI;
}

// ---- the record's fields ----

void TournamentController::SetCurrentTournament(
    std::optional<vyr::TournamentSettings::Tournament> tournament) {
    state.currentTournament = std::move(tournament);
    SetDirty();
}

void TournamentController::SetContestants(std::vector<Contestant> contestants) {
    state.contestants = std::move(contestants);
    // The rows were just replaced, so the record has to find its player row again before Player()
    // is used.
    state.UpdatePlayerReference();
    SetDirty();
}

TimeSpanSerializable::Duration TournamentController::TimeLeft() const {
    return state.TimeLeft(IGameController::CurrentTime());
}

void TournamentController::SetShownTournamentStart(bool shown) {
    state.shownTournamentStart = shown;
    SetDirty();
}

void TournamentController::SetPreviousPosition(int position) {
    state.previousPosition = position;
    SetDirty();
}

void TournamentController::SetShownRankChange(bool shown) {
    state.shownRankChange = shown;
    SetDirty();
}

void TournamentController::SetOfferState(PackOfferAvailability offerState) {
    state.offerState = offerState;
    SetDirty();
}

// The pointer leads into latestScores: a rebuild invalidates it and a sort can put another
// contestant's row behind it, so it should not be kept across updates.
const TournamentController::ContestantScore* TournamentController::PlayerScore() const {
    if (!latestScores) {
        return nullptr;
    }
    const auto row = std::find_if(latestScores->begin(), latestScores->end(),
                                  [](const ContestantScore& c) { return c.isPlayer; });
    return row == latestScores->end() ? nullptr : &*row;
}

// ---- starting ----

void TournamentController::StartNewTournament() {
    const auto played = static_cast<std::uint32_t>(std::max(0, player_ ? player_->TournamentsPlayed() : 0));
    std::optional<TournamentState> next = Tournaments().CreateNewState(played);
    if (!next) {
        return;
    }
    // The new record must be in place before the list is filled, because FillContestantList reads
    // its start time and stores the rows in it.
    state = std::move(*next);
    UpdateTournamentState();
    SetDirty();
    FillContestantList();
    // Before the start the rows of the previous tournament stay.
    GenerateLatestScores();
    UpdatePlayerRank();
    // UpdatePlayerRank may have stored the place held in the previous tournament; the new one
    // begins with both positions equal.
    state.previousPosition = playerRank_;
    Analytics::LogTournamentStart(played + 1);
    Analytics::LogTournamentActive(true);
    Analytics::LogTournamentsPlayed(played);
    SetDirty();
}

void TournamentController::FillContestantList() {
    const vyr::TournamentSettings& settings = Tournaments();
    const bool first = player_ == nullptr || player_->TournamentsPlayed() == 0;
    const DateTime now = IGameController::CurrentTime();
    // The stream is keyed by the tournament's start, and names, head starts, behaviours and first
    // runs all draw from it in turn. Adding or reordering a draw therefore changes every draw
    // after it.
    engine::RandomGenerator random = TournamentRandom::Stream(state.timeStart, FillStream, 0);
    std::vector<Contestant> rows;
    Contestant& player = rows.emplace_back();
    player.isPlayer = true;
    player.name = player_ ? player_->Username() : std::string();
    player.id = 1;
    // The player has id 1 and opponents follow from 2, so 20 participants give 19 opponents with
    // ids 2 to 20. The ids also key the opponents' random streams and must stay distinct.
    for (int i = 1; i < settings.participants; ++i) {
        Contestant opponent;
        opponent.name = NameGenerator::GetRandomPlayerName(NameGenerator::NameType::RandomTag, true, random);
        const float headStart = settings.GetRandomHeadstart(first, random);
        if (const vyr::TournamentSettings::TournamentBehaviour* behaviour =
                settings.GetRandomBehaviour(first, random)) {
            opponent.behaviour = *behaviour;
        }
        // RecalculateScore skips an opponent until the clock has passed this moment.
        opponent.lastCheck = now;
        opponent.id = i + 1;
        opponent.progression = BigValue(static_cast<double>(headStart));
        opponent.GenerateFirstSession(state.timeStart, random);
        rows.push_back(std::move(opponent));
    }
    state.contestants = std::move(rows);
    state.UpdatePlayerReference();
    SetDirty();
}

// ---- progress ----

void TournamentController::AddPlayerScore(const BigValue& progression, const BigValue& score) {
    const ActivityState now = CalculateState();
    // Claimed counts as after the end too: no next tournament could be made yet.
    if (now == ActivityState::Ended || now == ActivityState::Claimed) {
        return;
    }
    Contestant* player = state.Player();
    if (player == nullptr) {
        return;
    }
    // The player's row is raised before the opponents are updated, since their cap is measured
    // from the player's progression.
    player->progression = player->progression + progression;
    player->score = player->score + score;
    UpdateContestants(CalculationType::Normal);
    // The rebuilt rows start with zero added parts, so progress just stored is not also counted as
    // the live part of the wave.
    GenerateLatestScores();
    SetDirty();
}

// The calculation type is left unnamed because it has no influence on the result.
void TournamentController::UpdateContestants(CalculationType) {
    if (!state.HasContestants()) {
        DevLog::LogWarning(this, "[Tournament] UpdateContestants called without contestants?");
        return;
    }
    const Contestant* player = state.Player();
    const BigValue playerProgression = player ? player->progression : BigValue(0.0);
    const DateTime now = IGameController::CurrentTime();
    // Past the end (also once it was claimed) runs count only up to the end.
    const DateTime time = now.Ticks() > state.timeEnd.Ticks() ? state.timeEnd : now;
    for (Contestant& contestant : state.contestants) {
        // Runs are paid up to `time`, but the check is stamped with `now`. With an end of 200 and
        // a clock at 250, runs count to 200 and lastCheck becomes 250. The player's own row is
        // left alone by the call.
        contestant.RecalculateScore(time, playerProgression, now, state.timeStart);
    }
    SetDirty();
}

// Copies progression as it is stored and does not advance the opponents; for current values
// UpdateContestants has to run first, as in AddPlayerScore.
void TournamentController::GenerateLatestScores() {
    if (CalculateState() == ActivityState::NotStarted) {
        return;
    }
    if (!state.HasContestants()) {
        DevLog::LogWarning(this, "[Tournament] GenerateLatestScores called without Contestants");
        return;
    }
    std::vector<ContestantScore> rows;
    rows.reserve(state.contestants.size());
    for (const Contestant& contestant : state.contestants) {
        rows.push_back({contestant.id, contestant.isPlayer, contestant.progression, BigValue(0.0),
                        contestant.score, BigValue(0.0)});
    }
    latestScores = std::move(rows);
    SortRows();
    UpdatePlayerRank();
}

// The rows must exist, which both callers make sure of before they get here.
void TournamentController::SortRows() {
    // Stable: the player, listed first, stays ahead of opponents level with them.
    std::stable_sort(latestScores->begin(), latestScores->end(), compProgressionDescending);
}

void TournamentController::UpdateLatestScores(const BigValue& playerProgression,
                                              const BigValue& playerScore) {
    if (!TournamentUI().liveUpdateTopBar || !latestScores) {
        return;
    }
    const bool ended = CalculateState() == ActivityState::Ended;
    for (ContestantScore& row : *latestScores) {
        if (row.isPlayer) {
            // The parts are set, not accumulated, so the caller passes the whole unsaved amount
            // each time: 5 followed by 8 leaves 8. After the end they are zero, matching
            // AddPlayerScore, which no longer accepts progress then.
            row.addedProgression = ended ? BigValue(0.0) : playerProgression;
            row.addedScore = ended ? BigValue(0.0) : playerScore;
        }
    }
    SortRows();
    UpdatePlayerRank();
}

// The rank is the row's index plus one, so it is right only on sorted rows. Moving from fifth to
// third stores 5 as the previous position, reports 3 and marks the change as not yet shown.
// Without rows or a player row the rank is 0.
int TournamentController::UpdatePlayerRank() {
    state.previousPosition = playerRank_;
    SetDirty();
    playerRank_ = 0;
    if (latestScores) {
        const auto row = std::find_if(latestScores->begin(), latestScores->end(),
                                      [](const ContestantScore& c) { return c.isPlayer; });
        playerRank_ = row == latestScores->end() ? 0 : static_cast<int>(row - latestScores->begin()) + 1;
    }
    if (playerRank_ != state.previousPosition) {
        Analytics::LogTournamentRank(playerRank_);
        state.shownRankChange = false;
    }
    return playerRank_;
}

// Unknown ids and an empty list give a fixed text instead of failing, so the result can always be
// displayed.
std::string TournamentController::GetContestantName(int id) const {
    if (!state.HasContestants()) {
        return "NO CONTESTANTS";
    }
    const auto found = std::find_if(state.contestants.begin(), state.contestants.end(),
                                    [id](const Contestant& c) { return c.id == id; });
    return found == state.contestants.end() ? "PLAYER UNKNOWN" : found->name;
}

void TournamentController::AddRun() {
    ++state.runsPlayed;
    SetDirty();
}

// ---- milestones ----

int TournamentController::CalculateMilestonesClaimed() const {
    return static_cast<int>(
        std::count_if(state.milestones.begin(), state.milestones.end(),
                      [](const TournamentState::MilestoneState& m) { return m.claimed; }));
}

// The reference leads into the milestones vector, and a later call with a higher index can resize
// it, so use the reference at once. Callers that change the entry mark the record dirty
// themselves.
TournamentState::MilestoneState& TournamentController::GetMilestoneState(int index) {
    if (index < 0) {
        DevLog::LogError(this, "Negative index {0}, returning a default instance.", index);
        // Reset each time so that what a caller wrote into the throw-away entry does not show up
        // in the next one.
        discardedMilestone_ = {};
        return discardedMilestone_;
    }
    // Asking for index 4 when there are 2 entries grows the list to 5, filling the places between
    // with defaults.
    if (state.milestones.size() <= static_cast<std::size_t>(index)) {
        state.milestones.resize(static_cast<std::size_t>(index) + 1);
    }
    return state.milestones[static_cast<std::size_t>(index)];
}

void TournamentController::SetMilestoneUnlocked(int index) {
    GetMilestoneState(index).unlocked = true;
    SetDirty();
    CalculateFirstLockedMilestoneIndex();
}

void TournamentController::SetMilestoneUnlockShown(int index) {
    GetMilestoneState(index).shownUnlockSequence = true;
    SetDirty();
}

void TournamentController::SetMilestoneClaimed(int index) {
    GetMilestoneState(index).claimed = true;
    SetDirty();
    CalculateFirstClaimableMilestoneIndex();
}

// Counts from the front and stops at the first gap: with 0, 1 and 3 unlocked the answer is 2. Past
// the last entry GetMilestoneState makes a new one, so the loop ends only because a fresh entry
// starts out not unlocked.
int TournamentController::CalculateFirstLockedMilestoneIndex() {
    int index = 0;
    while (GetMilestoneState(index).unlocked) {
        ++index;
    }
    firstLockedMilestoneIndex_ = index;
    return index;
}

// Looks at the claimed marks alone, so the index found may belong to a milestone that is still
// locked. It ends the same way as the search above, at a fresh entry that is not claimed.
int TournamentController::CalculateFirstClaimableMilestoneIndex() {
    int index = 0;
    while (GetMilestoneState(index).claimed) {
        ++index;
    }
    firstClaimableMilestoneIndex_ = index;
    return index;
}

void TournamentController::InitializeMilestones() {
    CalculateFirstLockedMilestoneIndex();
    CalculateFirstClaimableMilestoneIndex();
}

// ---- the end reward ----

const TournamentSettings::TournamentRewardData* TournamentController::GetReward() {
    if (CalculateState() != ActivityState::Ended) {
        return nullptr;
    }
    // The reward is copied into the record on the first request, so later requests return the same
    // one even if the settings change. The pointer returned is valid only while this record stays
    // in place.
    if (!state.reward) {
        const vyr::TournamentSettings::TournamentRewardData* reward = Tournaments().GetReward(playerRank_);
        if (reward == nullptr) {
            return nullptr;
        }
        state.reward = *reward;
        SetDirty();
    }
    return &*state.reward;
}

bool TournamentController::AcceptReward() {
    // Paid once: a second tap, the back key after a claim or the event stage's own claim pay nothing.
    if (CalculateState() != ActivityState::Ended) {
        return false;
    }
    // Marked before anything is paid. If the schedule has no next tournament, this record stays
    // and the mark turns its state to Claimed, which stops a second payment.
    state.rewarded = true;
    SetDirty();
    // Looked up before the next tournament starts, because that can change playerRank_.
    const vyr::TournamentSettings::TournamentRewardData* reward = Tournaments().GetReward(playerRank_);
    PlayerController* progress = gameController ? gameController->playerController.get() : nullptr;
    if (reward != nullptr && progress != nullptr) {
        for (int i = 0; i < reward->lootbox.amount; ++i) {
            progress->AddLootbox(reward->lootbox.lootbox);
        }
    }
    // The completed count has to go up before StartNewTournament, which reads it to choose the
    // next tournament.
    if (player_ != nullptr) {
        player_->CompleteTournament();
    }
    StartNewTournament();
    // StartNewTournament returns early when there is no next tournament, without refreshing the
    // state; this call then moves it from Ended to Claimed.
    UpdateTournamentState();
    // The mark, the boxes, the count and the next tournament reach the save game together.
    if (gameController) {
        gameController->Save();
    }
    // False here means the place had no reward; the tournament has been completed all the same.
    return reward != nullptr;
}

} // namespace vyr
