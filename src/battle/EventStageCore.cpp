/*
 * Holds what event stages share: waves grouped into invasions and measured against tournament
 * milestones. Initialisation applies the event's dynamic-health tuning and sets the first target
 * wave. Rewarding a wave compares the total with `nextRewardWave2`, unlocks the first locked
 * milestone, starts its sequence and works out the target anew. Claiming the rewards deletes the
 * stage's saved entry and blocks further saves, and the world map opens at once or after the
 * reward lootbox is opened.
 */
#include "battle/EventStageCore.h"

#include "game/AppContext.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/ITopUI.h"
#include "game/IUIResourced.h"
#include "meta/GoalUI.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "services/Analytics.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <stdexcept>

namespace vyr {

namespace {

const TournamentSettings* TournamentSettingsIfAny() {
    const AppContext* app = AppContext::Current();
    const vyr::GameSettings* settings = app != nullptr ? app->GameSettings() : nullptr;
    // Points into the settings object, so callers must not own or delete it; null when the app or
    // its settings are absent.
    return settings != nullptr ? &settings->tournamentsObj.settings : nullptr;
}

bool IsLoaded(const IUIResourced* screens, LazyScreens screen) {
    const IUIResourced::ILazyPopup* loader = screens != nullptr ? screens->GetLoader(screen) : nullptr;
    return loader != nullptr && loader->IsLoaded();
}

} // namespace

int EventStageCore::StageNumber() const {
    throw std::logic_error("Events do not have a number");
}

TournamentController* EventStageCore::Tournament() const {
    return gameController ? gameController->tournament.get() : nullptr;
}

int EventStageCore::FirstLockedMilestone() const {
    const TournamentController* tournament = Tournament();
    // Without a tournament the answer is 0, as if no milestone were unlocked yet.
    return tournament != nullptr ? tournament->FirstLockedMilestoneIndex() : 0;
}

// ---- initialisation ----

void EventStageCore::OnInitializeStageSpecific() {
    IsLastStage = true;
    // Goes before the state set-up, so that step already finds the event's tuning in
    // dynamicHealth.
    InitializeDynamicHealthSettings();
    InitializeDynamicHealthState();
    OnInitializeDependants();
    InitializeCamera();
    FinializeInitialization();
    UpdateWaveGoal();
    Analytics::LogStageLoad(*this);
}

void EventStageCore::InitializeDynamicHealthSettings() {
    dynamicHealth = GetEventBalance().dynamicHealth;
}

void EventStageCore::CreateDynamicHealthState() {
    CreateDynamicHealthStateFromLevelDataStep1();
}

void EventStageCore::LoadTowerSetupStageTypeSpecific() {
    if (spots) {
        spots->LoadTowerSetup(true, false);
    }
    // Comes after the saved towers are loaded, because the towers granted for time away depend on
    // which stash spots are still free.
    HandleOfflineActions();
}

// ---- waves ----

int EventStageCore::InvasionStartWaveZeroBased() const {
    // With 10 waves per invasion, 2 finished invasions put the start at wave 20.
    return state.endlessInvasions * InvasionWaveCount();
}

bool EventStageCore::IsBossWave(int waveZeroBased) const {
    const int count = InvasionWaveCount();
    // With 10 waves per invasion the zero-based waves 9 and 19 are boss waves. The first test
    // keeps a count of 0 out of the modulo.
    return count > 0 && waveZeroBased % count + 1 == count;
}

std::vector<vyr::Wave> EventStageCore::EnemyTypes() const {
    if (currentBalance && !currentBalance->enemyTypes.empty()) {
        return currentBalance->enemyTypes;
    }
    // Callers get at least one entry: with no list in the balance, a single wave without
    // resistance stands in.
    vyr::Wave plain;
    plain.resistance = TowerType::NONE;
    return {plain};
}

std::optional<vyr::Wave> EventStageCore::GetFixedSpawnFor(int wave, int invasion) const {
    // A wave fixed by the base stage wins; otherwise a plain one is returned, so the optional is
    // filled either way.
    if (std::optional<vyr::Wave> fixed = StageScript::GetFixedSpawnFor(wave, invasion)) {
        return fixed;
    }
    vyr::Wave plain;
    plain.resistance = TowerType::NONE;
    return plain;
}

void EventStageCore::ClearWave() {
    // Asked before the base class runs, so the answer belongs to the wave just played and not to
    // one the stage may have moved on to.
    const bool boss = IsBossWave();
    StageScript::ClearWave();
    ShowRankChange(boss);
}

void EventStageCore::FailWave() {
    const bool boss = IsBossWave();
    StageScript::FailWave();
    static constexpr CohortType tournamentCohort[] = {CohortType::StageTournament};
    // Tournament() goes through the game controller, so a tournament found here means the
    // controller exists too.
    if (TournamentController* tournament = Tournament();
        tournament != nullptr && gameController->IsCohort(tournamentCohort)) {
        // Done before ShowRankChange, which compares the player's rank with the previous one.
        tournament->UpdateContestants(TournamentController::CalculationType::Normal);
    }
    ShowRankChange(boss);
}

void EventStageCore::ShowRankChange(bool wasBossWave) {
    const TournamentController* tournament = Tournament();
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    const AppContext* app = AppContext::Current();
    const vyr::GameSettings* settings = app != nullptr ? app->GameSettings() : nullptr;
    // Only a boss wave can open the leaderboard, and not while that page is already loaded.
    if (!wasBossWave || tournament == nullptr || info == nullptr || settings == nullptr ||
        IsLoaded(info->ResourcedUIView(), LazyScreens::Leaderboard)) {
        return;
    }
    if (settings->uiSettings.leaderboard.generalAnimation == LeaderboardAnimationType::OpenMenu &&
        tournament->PlayerRank() != tournament->PreviousPosition()) {
        info->PushLeaderboard();
    }
}

// ---- milestones ----

void EventStageCore::UpdateWaveGoal() {
    // Only NotYet is changed, so an offer that has moved on to another state is not made available
    // again.
    if (TournamentController* tournament = Tournament();
        tournament != nullptr && tournament->OfferState() == PackOfferAvailability::NotYet) {
        tournament->SetOfferState(PackOfferAvailability::Available);
    }
    const TournamentSettings* settings = TournamentSettingsIfAny();
    nextRewardWave2 = settings != nullptr ? settings->GetNextRewardWave(FirstLockedMilestone()) : 0;
    // Listeners are told after nextRewardWave2 is set, so those that read the stage see the new
    // target.
    onStageGoalWaveChanged.Invoke(GetStageGoalWave());
    onStageGoalTypeChanged.Invoke(GetStageGoalType());
}

void EventStageCore::HandleWaveRewards() {
    if (state.waveTotal >= nextRewardWave2) {
        HandleEventWaveReward(state.waveTotal);
    }
    UpdateWaveGoal();
}

bool EventStageCore::HandleEventWaveReward(int wave) {
    // Repeats the test of HandleWaveRewards for callers that come here directly.
    if (wave < nextRewardWave2) {
        return false;
    }
    if (TournamentController* tournament = Tournament()) {
        // One call unlocks one milestone, even when the wave total has passed the targets of
        // several.
        tournament->SetMilestoneUnlocked(tournament->FirstLockedMilestoneIndex());
    }
    StartCoroutine(_MilestoneRewardSequence());
    UpdateWaveGoal();
    return true;
}

void EventStageCore::TestMilestoneUnlockSequence() {
    StartCoroutine(_MilestoneRewardSequence());
}

engine::Routine EventStageCore::_MilestoneRewardSequence() {
    // Interaction is blocked through the whole sequence: the particles are awaited first, then the
    // leaderboard opens and stays for its set time before the block is lifted.
    gameController->interactionBlocker.Block(InteractionBlockReason::MilestoneUnlockSequence, 10.0f);
    const ITopUI* top = gameController->TopBar();
    if (GoalUI* goal = top != nullptr ? top->goalUI.get() : nullptr) {
        co_await goal->_PlayEventUnlockedParticlesSequence();
    }
    if (gameController->infoBox) {
        gameController->infoBox->PushLeaderboard();
    }
    const float openFor =
        gameController->artSettings ? ArtSettings().milestone.leaderboardOpenDuration : 0.0f;
    co_await engine::WaitForSeconds(openFor);
    gameController->interactionBlocker.Unblock();
}

float EventStageCore::GetStageProgress() const {
    // A target of 0 means there is nothing to measure against, and it would make the division
    // below one by zero when no milestone is unlocked.
    if (nextRewardWave2 == 0) {
        return 0.0f;
    }
    const int locked = FirstLockedMilestone();
    const TournamentSettings* settings = TournamentSettingsIfAny();
    // Progress is counted from the milestone before the locked one, or from 0 for the first. With
    // milestones at waves 10 and 20, a total of 15 gives 5 / 10 = 0.5.
    const int previous = locked == 0 || settings == nullptr ? 0 : settings->GetNextRewardWave(locked - 1);
    return static_cast<float>(state.waveTotal - previous) / static_cast<float>(nextRewardWave2 - previous);
}

GoalType EventStageCore::GetStageGoalType() const {
    const TournamentSettings* settings = TournamentSettingsIfAny();
    if (settings == nullptr) {
        return GoalType::Chest;
    }
    switch (settings->GetNextReward(FirstLockedMilestone()).type) {
    case TournamentRewardType::Gems:
        return GoalType::Gems;
    case TournamentRewardType::Ally:
        return GoalType::Allies;
    case TournamentRewardType::MediumCurrency:
        return GoalType::MediumCurrency;
    // Reward types without a goal type of their own are shown as a chest.
    default:
        return GoalType::Chest;
    }
}

// ---- per frame ----

void EventStageCore::HandleUpdate() {
    if (!gameController || !gameController->IsRunning()) {
        return;
    }
    PlayerController* player = gameController->playerController.get();
    IInfoScript* info = gameController->infoBox.context();
    // The request is repeated each frame until the player has set a name.
    if (player != nullptr && player->ValidState() && !player->HasSetUsername() && info != nullptr) {
        const IUIResourced* screens = info->ResourcedUIView();
        // Without the page's loader a request would only log an error every frame.
        if (screens != nullptr && screens->GetLoader(LazyScreens::AskUsername) != nullptr) {
            info->PushAskName();
        }
    }
    // ClaimRewards leaves the stage open while a reward lootbox waits; once none is left to open,
    // or there is no player, the world map follows.
    if (waitingForRewardLootbox && (player == nullptr || !player->HasLootboxToOpen())) {
        gameController->OpenWorldMap();
    }
    StageScript::HandleUpdate();
}

bool EventStageCore::IsShowingInfoPage() const {
    const IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    // A pending delayInfo counts as showing too, which also holds the tower countdown of the
    // automatic-spawn stage.
    return (info != nullptr && info->infoStack) || (tutorial != nullptr && tutorial->IsTutorial()) ||
           delayInfo > 0.0f || (gameController && gameController->IsInfoView());
}

// ---- the end ----

void EventStageCore::Save(bool saveTowerSetup) {
    // Once RemoveData has run, a save would write the deleted entry back.
    if (!blockStageSave) {
        StageScript::Save(saveTowerSetup);
    }
}

void EventStageCore::ClaimRewards() {
    TournamentController* tournament = Tournament();
    if (tournament != nullptr) {
        // Logged before the reward is accepted and the data removed, while stage and tournament
        // are still as the player left them.
        Analytics::LogEventStageFinished(*this, *tournament);
    }
    // Without a tournament this is false, and the world map opens right away.
    waitingForRewardLootbox = tournament != nullptr && tournament->AcceptReward();
    RemoveData();
    if (!waitingForRewardLootbox && gameController) {
        gameController->OpenWorldMap();
    }
}

void EventStageCore::RemoveData() {
    SaveGame().DeleteKey(EventName());
    blockStageSave = true;
}

} // namespace vyr
