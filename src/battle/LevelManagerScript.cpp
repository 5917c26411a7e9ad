/*
 * Drives a stage's waves with two cooperating parts: HandleUpdate steps a state machine, and the
 * EnemySpawner coroutine places the creeps. A normal round goes from Preparing through Spawning
 * and Fighting to SucceededWave and back; a lost one passes FailedWave and may wait in Kickstart
 * or RetryBoss. Both parts share currentState_, spawnRound_ and abortSpawning. GetWaveType works
 * out which creeps a wave brings, and the PlaceTower methods put towers on their spots.
 * OnInitialize has to come first, as it sizes the buffers and starts the coroutine.
 */
#include "battle/LevelManagerScript.h"

#include "battle/BossFXController.h"
#include "battle/DamageController.h"
#include "battle/EnemyController.h"
#include "battle/EnemySplashManager.h"
#include "battle/FirstStageScript.h"
#include "battle/PathListScript.h"
#include "battle/StageScript.h"
#include "battle/WaveUIController.h"
#include "cards/CardController.h"
#include "engine/Collider2D.h"
#include "engine/Debug.h"
#include "engine/Physics2D.h"
#include "game/AdSettings.h"
#include "game/ArtSettings.h"
#include "game/CohortType.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IInfoScript.h"
#include "game/ITopUI.h"
#include "lib/CameraShake.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusPickupController.h"
#include "meta/BonusUIController.h"
#include "meta/TournamentController.h"
#include "services/Analytics.h"
#include "services/IAdController.h"
#include "services/RateUsController.h"
#include "towers/AttacherManager.h"
#include "towers/BulletManager.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace vyr {

namespace {

const char* StateName(LevelManagerScript::LevelState state) {
    using S = LevelManagerScript::LevelState;
    switch (state) {
    case S::None:
        return "None";
    case S::Preparing:
        return "Preparing";
    case S::Spawning:
        return "Spawning";
    case S::Fighting:
        return "Fighting";
    case S::FailedWave:
        return "FailedWave";
    case S::SucceededWave:
        return "SucceededWave";
    case S::Kickstart:
        return "Kickstart";
    case S::RetryBoss:
        return "RetryBoss";
    }
    return "?";
}

} // namespace

void LevelManagerScript::OnInitialize() {
    // Without a balance in force the buffers still hold the few creeps a test or tool makes.
    const GameBalance* balance = GameSettings().gameBalanceUsed;
    // The spare slots are added after the clamp: a maximum of 40 gives 45 slots, while a negative
    // one counts as 0 and gives 5.
    const std::size_t room =
        static_cast<std::size_t>(std::max(0, balance != nullptr ? balance->maximumWaveEnemyCount : 0) + 5);
    creepBuffer_.assign(room, nullptr);
    colliderBuffer_.assign(room, nullptr);
    towersSpawned_ = Preferences().GetInt(SAVE_TowersBought, 0);
    for (GameBehaviour* child : std::initializer_list<GameBehaviour*>{
             towers.get(), enemies.get(), bullets.get(), attachers.get(), damageVisuals.get(),
             resistanceVisuals.get(), rewardVisuals.get(), enemySplashes.get()}) {
        if (child != nullptr) {
            child->Initialize(*this);
        }
    }
    // Initializing again keeps the coroutine already running; a second one would place its own
    // creeps for the same wave.
    if (!enemiesSpawning_) {
        enemiesSpawning_ = StartCoroutine(EnemySpawner());
    }
    if (bossFX) {
        bossFX->Initialize(*this);
    }
    if (bonusPickupController) {
        bonusPickupController->Initialize(*this);
    }
}

StageScript* LevelManagerScript::Stage() const {
    return gameController ? gameController->stageActive.get() : nullptr;
}

WaveUIController* LevelManagerScript::WaveUI() const {
    const IInGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    return menu != nullptr ? menu->waveUI.get() : nullptr;
}

ITopUI* LevelManagerScript::FindTopUI() const {
    return gameController ? gameController->TopBar() : nullptr;
}

bool LevelManagerScript::OnHoldOrTutorial() const {
    return gameController && gameController->GameOnHoldOrTutorial();
}

// Between two creeps the field can be empty while more are to come, so an empty field ends the
// wave only outside Spawning. A missing enemy controller counts as an empty field.
bool LevelManagerScript::DidEndWave() const {
    return currentState_ != LevelState::Spawning && (!enemies || enemies->ActiveCount() == 0);
}

bool LevelManagerScript::CanContinueWaves() const {
    const WaveUIController* ui = WaveUI();
    return ui == nullptr || ui->CanContinueWaves();
}

bool LevelManagerScript::CanContinueIndicators() const {
    const WaveUIController* ui = WaveUI();
    return ui == nullptr || ui->CanContinueIndicators();
}

void LevelManagerScript::SetTowersSpawned(int count) {
    towersSpawned_ = count;
    Preferences().SetInt(SAVE_TowersBought, count);
}

void LevelManagerScript::ChangeState(LevelState newState) {
    DevLog::Log(this, "[LevelManager] State Transition: {0} -> {1}", StateName(currentState_),
                StateName(newState));
    currentState_ = newState;
}

// Stores a point in game time, not a duration: at time 100 with a delay of 2, HandlePreparing
// starts no wave until the time is past 102.
void LevelManagerScript::DelayWave() {
    if (gameController && gameController->artSettings) {
        delayWave = gameController->GameTime() + gameController->artSettings->delayWaveOnRoundChange;
    }
}

void LevelManagerScript::HandleUpdate() {
    if (!gameController) {
        return;
    }
    // The handle was just checked: the hold is asked without testing it again.
    const bool held = gameController->GameOnHoldOrTutorial();
    // Enemies are updated before the state is stepped, so DidEndWave counts those still active
    // after this update.
    if (!held && enemies) {
        enemies->HandleUpdate();
    }
    isOnHold_ = held || !gameController->DidUnlockFirstTower();
    switch (currentState_) {
    case LevelState::None:
        PrepareNewWave();
        break;
    case LevelState::Preparing:
        HandlePreparing();
        break;
    case LevelState::Spawning:
        HandleSpawning();
        break;
    case LevelState::Fighting:
        HandleFighting();
        break;
    case LevelState::FailedWave:
        HandleFailedWave();
        break;
    case LevelState::SucceededWave:
        if (!(gameController->tutorialController && gameController->tutorialController->CheckPlacement2())) {
            HandleSucceededWave();
        }
        break;
    case LevelState::Kickstart:
    case LevelState::RetryBoss:
        break;
    }
    if (bonusPickupController) {
        bonusPickupController->HandleUpdate();
    }
    if (stashUI) {
        stashUI->HandleUpdate();
    }
}

void LevelManagerScript::PrepareNewWave() {
    ChangeState(LevelState::Preparing);
    const StageScript* stage = Stage();
    if (stage == nullptr || gameController == nullptr) {
        return;
    }
    const float interval = stage->currentBalance ? stage->currentBalance->timeWaveInterval : 0.0f;
    // A new wave waits the full interval: at time 100 with an interval of 3 it can start once the
    // time is past 103. A repeated wave keeps the earlier timer unless that is infinite, since no
    // game time exceeds infinity.
    if (!stage->RepeatCurrentWave()) {
        timerDelayWaveNext = gameController->GameTime() + interval;
    } else if (std::isinf(timerDelayWaveNext) && !skippedCurrentWave) {
        // Repeated waves follow each other without the pause.
        timerDelayWaveNext = gameController->GameTime() + interval;
    }
}

void LevelManagerScript::HandlePreparing() {
    if (!AreIndicatorsReady() || OnHoldOrTutorial()) {
        isOnHold_ = true;
        return;
    }
    isOnHold_ = false;
    const float now = gameController->GameTime();
    // Both points must have passed, so the later of the wave interval and the delay set by
    // DelayWave decides.
    if (now > timerDelayWaveNext && now > delayWave) {
        StartNewWave();
    }
}

void LevelManagerScript::StartNewWave() {
    ChangeState(LevelState::Spawning);
    // The number tells the coroutine which wave it serves. If it noted round 4 and wakes after
    // that wave failed and round 5 began, the state reads Spawning again, but the differing number
    // still ends the old loop.
    ++spawnRound_;
    StageScript* stage = Stage();
    if (stage == nullptr) {
        return;
    }
    Analytics::LogWaveStatus(WaveProgression::Started);
    const int wave = stage->WaveAllOneBased();
    WaveUIController* ui = WaveUI();
    if (stage->IsBossWave()) {
        if (ui != nullptr) {
            ui->StartBossWave(wave);
        }
        if (bossFX) {
            bossFX->OnBossStage();
        }
    } else if (!stage->RepeatCurrentWave()) {
        // Clearing the flag on a new wave lets the next run of repeats announce its start once;
        // the later repeats stay quiet.
        farmWaveStartShown = false;
        if (ui != nullptr) {
            ui->StartWave(wave);
        }
    } else if (!farmWaveStartShown) {
        farmWaveStartShown = true;
        if (ui != nullptr) {
            ui->StartWave(wave);
        }
    }
}

// Takes a pending request once. HandleSpawning and HandleFighting call it, so a request made in
// another state waits for one of these. Marking the wave as skipped makes HandleSucceededWave omit
// the normal success display.
bool LevelManagerScript::HonourProgressRequest() {
    if (!progressToNextWaveRequested) {
        return false;
    }
    progressToNextWaveRequested = false;
    skippedCurrentWave = true;
    if (StageScript* stage = Stage()) {
        stage->state.repeatCurrentWave = false;
    }
    // The flag is for a wave still being placed. Raised in Fighting it would stay up with no loop
    // to clear it, and the spawner would drop the whole next wave.
    if (currentState_ == LevelState::Spawning) {
        abortSpawning = true;
    }
    if (enemies) {
        enemies->KillAllEnemies();
    }
    return true;
}

void LevelManagerScript::HandleSpawning() {
    HonourProgressRequest();
}

void LevelManagerScript::HandleFighting() {
    // The request goes first, so that enemies it removes can already be missing from the count in
    // DidEndWave and the wave can end in the same update.
    HonourProgressRequest();
    if (DidEndWave()) {
        ChangeState(LevelState::SucceededWave);
    }
}

void LevelManagerScript::AddBossToTournament(const StageScript& stage) const {
    static constexpr std::array<CohortType, 1> Tournament = {CohortType::StageTournament};
    TournamentController* tournament = gameController->tournament.get();
    if (stage.IsEventStage() && tournament != nullptr && gameController->IsCohort(Tournament)) {
        tournament->AddPlayerScore(BigValue(1.0), BigValue(0.0));
    }
}

void LevelManagerScript::HandleSucceededWave() {
    onWaveEnded.Invoke(true);
    StageScript* stage = Stage();
    // Both facts are read before anything below advances the stage, since CompleteRound and
    // ClearWave may change what IsBossWave and RepeatCurrentWave answer.
    const bool bossWave = stage != nullptr && stage->IsBossWave();
    const bool repeating = stage != nullptr && stage->RepeatCurrentWave();
    PrepareNewWave();
    WaveUIController* ui = WaveUI();
    ITopUI* topUI = FindTopUI();
    if (bossWave) {
        if (ui != nullptr) {
            ui->SucceededBossWave();
        }
        if (bossFX) {
            bossFX->OnBossDefeated();
        }
        stage->CompleteRound();
        if (topUI != nullptr) {
            topUI->AnimateBarAndUpdateWaveGroups();
        }
        AddBossToTournament(*stage);
    } else if (!skippedCurrentWave && !repeating && ui != nullptr) {
        ui->SucceededWave();
    }
    // The mark has to last until here: PrepareNewWave and the success display above both read it,
    // and leaving it set would silence the next wave's success as well.
    skippedCurrentWave = false;
    if (stage != nullptr) {
        stage->ClearWave();
    }
    if (gameController->rateUsController) {
        gameController->rateUsController->HandleRateUs();
    }
    if (!bossWave && topUI != nullptr) {
        topUI->UpdateWaveGroupsActiveness();
    }
}

void LevelManagerScript::RequestProgressToNextWave() {
    // The request is merely noted here and carried out by HonourProgressRequest. Further calls do
    // nothing until it has been taken, so repeated requests skip one wave.
    if (progressToNextWaveRequested) {
        return;
    }
    progressToNextWaveRequested = true;
    if (ITopUI* topUI = FindTopUI()) {
        topUI->UpdateFightBossButtonVisibility();
    }
    if (bonusPickupController) {
        bonusPickupController->CloseMoneyBag();
    }
    if (gameController && gameController->tutorialController) {
        gameController->tutorialController->EndBossRetry();
    }
}

void LevelManagerScript::MarkFailed(engine::Vector3 position) {
    // The spawner sees the state and places no more creeps of the failed wave.
    ChangeState(LevelState::FailedWave);
    onWaveEnded.Invoke(false);
    static_cast<void>(position);
    if (cameraShake) {
        cameraShake->Shake();
    }
    if (enemies) {
        enemies->KillAllEnemies();
    }
}

void LevelManagerScript::FailWave(engine::Vector3 position) {
    // While a failed wave still waits for its follow-up, another call must not count a second
    // loss.
    if (currentState_ == LevelState::FailedWave) {
        return;
    }
    StageScript* stage = Stage();
    const bool bossWave = stage != nullptr && stage->IsBossWave();
    if (stage != nullptr) {
        stage->AddWaveLoss();
        stage->FailWave();
        if (stage->dynamicHealth.enableDynamicLossAdjustment) {
            stage->AdjustDynamicHealth();
        }
    }
    MarkFailed(position);
    // With an offer pending the state stays at FailedWave for HandleFailedWave to show it.
    // Otherwise RestartInvasion ends in PrepareNewWave, so the state is already Preparing when
    // this method returns.
    if (!bossWave && gameController && gameController->CanPushKickstartRV()) {
        offerKickstart = true;
        return;
    }
    RestartInvasion();
    OfferTowerBoostTutorial();
}

void LevelManagerScript::OfferTowerBoostTutorial() {
    const BonusUIController* bar = gameController ? gameController->BonusDisplay() : nullptr;
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (bar == nullptr || !bar->bonusTowerSpeed || !bar->bonusTowerSpeed->IsVisible() ||
        tutorial == nullptr || tutorial->HasUsedTowerSpeedBonus() ||
        tutorial->CurrentTutorial() == TutorialStage::TOWERBOOST2) {
        return;
    }
    tutorial->StartTowerBoost1();
}

void LevelManagerScript::FailBossWave(engine::Vector3 position, float percentageLeft,
                                      const BigValue& lifeLeft) {
    if (bossFX) {
        bossFX->OnPlayerLost();
    }
    const StageScript* stage = Stage();
    const vyr::AdSettings& ads = AdSettings();
    // Early first-stage losses get no retry offer: with invasionActivateRetryBoss at 3, invasions
    // 0 and 1 are too early, while invasion 2 gives 3 and qualifies. Other stages skip this limit.
    const bool firstStageTooEarly = stage != nullptr && stage->IsFirstStage() &&
                                    gameController->invasionCurrent() + 1 < ads.invasionActivateRetryBoss;
    const IAdController* adController = AdController();
    const bool offered = !firstStageTooEarly && adController != nullptr &&
                         adController->IsIncentivizedAvailable() && ads.percentageBossRetryTrigger.Test();
    if (!offered) {
        FailWave(position);
        return;
    }
    engine::Debug::Log("percentageLeft: " + std::to_string(percentageLeft));
    // The offer is for a near win: with a limit of 0.2, a boss at 0.15 qualifies and one at 0.3
    // does not. A boss already in its retry gets no second offer.
    if (percentageLeft <= ads.percentageBossRemainingLife.chance && !retryBoss) {
        if (currentState_ == LevelState::FailedWave) {
            return;
        }
        healthLastBoss = lifeLeft;
        // This path leaves out stage->FailWave, so the stage stays on its boss wave and
        // HandleFailedWave can recognise the retry case. The loss is therefore added separately
        // below.
        MarkFailed(position);
        if (StageScript* active = Stage()) {
            active->AddWaveLoss();
        }
        return;
    }
    retryBoss = false;
    FailWave(position);
}

void LevelManagerScript::HandleFailedWave() {
    // Waiting comes before the haptic pulse: each branch below leaves FailedWave, so the pulse is
    // given once per failure.
    if (!CanContinueWaves()) {
        return;
    }
    gameController->HapticFeedback(GameSettings().hapticSettings.failedWave);
    const StageScript* stage = Stage();
    if (stage != nullptr && stage->IsBossWave()) {
        PushRetryBoss();
    } else if (offerKickstart) {
        PushKickstart();
    } else {
        if (WaveUIController* ui = WaveUI()) {
            ui->FailedWave();
        }
        PrepareNewWave();
    }
}

void LevelManagerScript::PushKickstart() {
    // The state is set before the offer is shown, because RestartInvasion below must be able to
    // replace it with Preparing.
    ChangeState(LevelState::Kickstart);
    offerKickstart = false;
    IInfoScript* info = gameController->infoBox.context();
    if (info != nullptr) {
        info->PushKickstart();
    }
    // An offer that cannot show counts as declined, or the waves would stall here.
    if (info == nullptr || !info->IsScreenLoaded(LazyScreens::Kickstart)) {
        RestartInvasion();
    }
}

void LevelManagerScript::PushRetryBoss() {
    ChangeState(LevelState::RetryBoss);
    const StageScript* stage = Stage();
    const vyr::AdSettings& ads = AdSettings();
    float ratio = 0.0f;
    if (ads.useSetBossRetryLifepercentage) {
        ratio = ads.percentageBossRetryLife.chance;
    } else if (stage != nullptr) {
        ratio = (healthLastBoss / stage->GetEnemyHealth()).ToFloat();
    }
    // Rounding is downward: a ratio of 0.257 gives 25.7 and the text 25.
    const std::string text = std::to_string(static_cast<long long>(std::floor(ratio * 100.0f)));
    gameController->PushRetryBossBonus(text);
    const IInfoScript* info = gameController->infoBox.context();
    if (info == nullptr || !info->IsScreenLoaded(LazyScreens::RetryBoss)) {
        RestartInvasion();
    }
}

void LevelManagerScript::RetryBossWave() {
    // The boss is placed right here, so the state skips Spawning; otherwise the coroutine would
    // place a second one. Both happen within one call, so HandleFighting cannot see an empty field
    // in between.
    ChangeState(LevelState::Fighting);
    retryBoss = true;
    StageScript* stage = Stage();
    if (stage == nullptr) {
        return;
    }
    const int count = GameSettings().GetEnemyWaveCount(stage->Invasion());
    const BigValue full = stage->GetBossHealth(stage->GetEnemyHealth(TowerType::NONE, true), count);
    // A fixed share replaces the health kept by FailBossWave: a full health of 1000 and a share of
    // 0.3 start the boss at 300 of 1000.
    if (AdSettings().useSetBossRetryLifepercentage) {
        healthLastBoss = full * BigValue(static_cast<double>(AdSettings().percentageBossRetryLife.chance));
    }
    SpawnBoss(count, healthLastBoss, full);
    if (bossFX) {
        bossFX->OnBossStage();
    }
}

void LevelManagerScript::RestartInvasion() {
    if (gameController) {
        gameController->RestartInvasion();
    }
    PrepareNewWave();
}

void LevelManagerScript::OnEnemyDeath(CreepScript& enemy, EnemyDeathReason reason) {
    if (reason == EnemyDeathReason::Killed && bonusPickupController) {
        bonusPickupController->HandleKilledEnemy(enemy);
    }
}

// A true answer guarantees a stage and the Spawning state, which EnemySpawner relies on when it
// uses the stage untested right after.
bool LevelManagerScript::CanStartSpawning() const {
    return gameController && Stage() != nullptr && gameController->IsStarted() &&
           !gameController->GameOnHold() &&
           !(gameController->tutorialController && gameController->tutorialController->IsTutorial()) &&
           currentState_ == LevelState::Spawning && CanContinueIndicators();
}

// A hold only pauses a wave, and the remaining creeps follow when it ends; SpawningStopped below
// ends the wave's spawning for good.
bool LevelManagerScript::SpawningHeld() const {
    return isOnHold_ || OnHoldOrTutorial();
}

bool LevelManagerScript::SpawningStopped(unsigned round) const {
    return abortSpawning || currentState_ != LevelState::Spawning || round != spawnRound_;
}

// Serves one wave per pass. When none is due it looks again after 2.5 seconds, so the first creep
// may come about that long after StartNewWave.
engine::Routine LevelManagerScript::EnemySpawner() {
    for (;;) {
        if (!CanStartSpawning()) {
            co_await engine::WaitForSeconds(2.5f);
            continue;
        }
        StageScript* stage = Stage();
        const unsigned round = spawnRound_;
        const Wave kind = GetWaveResistance(stage);
        const bool bossWave = stage->IsBossWave();
        PushEnemyInfo(kind, bossWave);
        // The wave's own health, also for a wave cut short before its first creep, which reports it.
        const int count = GameSettings().GetEnemyWaveCount(stage->Invasion());
        enemyHealthCached = stage->GetEnemyHealth(kind.resistance, bossWave);
        if (bossWave) {
            enemyHealthCached = stage->GetBossHealth(enemyHealthCached, count);
        }
        // A skip asked for before the first creep is spent here: nothing is placed, the state goes
        // on to Fighting, and the empty field then ends the wave.
        if (abortSpawning) {
            abortSpawning = false;
        } else {
            if (bossWave) {
                SpawnBoss(count, enemyHealthCached, enemyHealthCached);
            } else {
                for (int made = 0; made < count;) {
                    // A failure or an abort ends the wave's spawning; the failure keeps its state.
                    if (SpawningStopped(round)) {
                        break;
                    }
                    // A hold waits in half-second steps without raising made, so the wave keeps
                    // its full count, and after each wait the stop test runs again before anything
                    // is placed.
                    if (SpawningHeld()) {
                        co_await engine::WaitForSeconds(0.5f);
                        continue;
                    }
                    SpawnEnemy(kind, enemyHealthCached, enemyHealthCached);
                    ++made;
                    // The stage is fetched anew because it may have changed while the coroutine
                    // slept; without a balance the next creep follows with no interval.
                    co_await engine::WaitForSeconds(Stage() && Stage()->currentBalance
                                                        ? Stage()->currentBalance->timeEnemyInterval
                                                        : 0.0f);
                }
            }
            // An abort that ended the loop is used up here, or it would cost the next wave its
            // creeps too.
            abortSpawning = false;
        }
        // A wave that failed while spawning keeps its failure.
        if (currentState_ == LevelState::Spawning && round == spawnRound_) {
            ChangeState(LevelState::Fighting);
        }
        co_await engine::WaitForSeconds(2.5f);
    }
}

// Introduces a creep kind through entries not yet shown; boss waves are left out. The saved number
// is the entry's position plus one, so index 2 stores 3.
void LevelManagerScript::PushEnemyInfo(const Wave& kind, bool isBoss) {
    if (isBoss || !gameController) {
        return;
    }
    std::vector<WaveInfo>& infos = GameSettings().listWaveInfo;
    for (std::size_t i = 0; i < infos.size(); ++i) {
        WaveInfo& entry = infos[i];
        if (entry.resistance != kind.resistance || entry.shownInfo) {
            continue;
        }
        Preferences().SetInt(IGameController::SAVE_EnemyInfoShown, static_cast<int>(i) + 1);
        entry.Unlock(true);
        if (gameController->infoBox) {
            gameController->infoBox->PushCreepInfo(entry);
        }
    }
}

CreepScript::State LevelManagerScript::NewCreepState() const {
    CreepScript::State state;
    state.ID = EnemyController::IDCount();
    const StageScript* stage = Stage();
    state.path = stage != nullptr ? stage->CurrentPath() : nullptr;
    return state;
}

// The maximum comes before the starting life here, while SpawnBoss takes them the other way round;
// both are BigValue, so a mix-up would pass without an error.
CreepScript* LevelManagerScript::SpawnEnemy(const Wave& data, const BigValue& maxLife,
                                            const BigValue& startLife) {
    if (!enemies) {
        return nullptr;
    }
    CreepScript::State state = NewCreepState();
    state.lifeCurrent = startLife;
    state.lifeMaximum = maxLife;
    state.resistance = data.resistance;
    state.hasArmor = data.IsArmoredType();
    state.isFlying = data.resistance == TowerType::AIR;
    const EnemyType type = data.resistance == TowerType::AIR  ? EnemyType::Flying
                           : data.resistance == TowerType::AB ? EnemyType::Armored
                                                              : EnemyType::Grunt;
    return enemies->Spawn(type, state);
}

CreepScript* LevelManagerScript::SpawnBoss(int enemiesToSpawn, const BigValue& healthStart,
                                           const BigValue& healthMax) {
    if (!enemies) {
        return nullptr;
    }
    CreepScript::State state = NewCreepState();
    state.resistance = TowerType::NONE;
    state.multiplierWaveCount = enemiesToSpawn;
    state.lifeCurrent = healthStart;
    state.lifeMaximum = healthMax;
    state.isBoss = true;
    return enemies->Spawn(EnemyType::GruntBoss, state);
}

// Counts the invasion starts that lie before the given wave. With 5 waves per invasion the starts
// are 1, 6 and 11, so wave 6 gives 1 and wave 7 gives 2. A step of 0 would loop forever, hence the
// minimum of 1.
int LevelManagerScript::GetInvasionFromWaveCount(int wave) const {
    const StageScript* stage = Stage();
    const int perInvasion = stage != nullptr ? std::max(1, stage->InvasionWaveCount()) : 1;
    int count = 0;
    for (int a = 1; a < wave; a += perInvasion) {
        ++count;
    }
    return count;
}

// Gives the one-based number of the invasion's first wave: with 5 waves per invasion, invasion 0
// starts at 1 and invasion 2 at 11.
int LevelManagerScript::GetTotalWaves(const StageScript& forStage, int invasion) {
    return 1 + invasion * forStage.InvasionWaveCount();
}

// The language's remainder takes the sign of num, so -1 with modulus 5 gives -1 and is lifted to
// 4. The modulus must be positive.
int LevelManagerScript::Mod(int num, int modulus) {
    const int r = num % modulus;
    return r < 0 ? r + modulus : r;
}

Wave LevelManagerScript::GetWaveType(int invasion, int waveTotal) const {
    const StageScript* stage = Stage();
    if (stage == nullptr || !stage->currentBalance) {
        return Wave::NONE;
    }
    // A fixed entry of the stage wins over everything computed, including the plain first wave.
    if (std::optional<Wave> fixed = stage->GetFixedSpawnFor(waveTotal, invasion)) {
        return *fixed;
    }
    if (waveTotal == 1) {
        return Wave::NONE;
    }
    const StageBalance& balance = *stage->currentBalance;
    const int W = balance.waveFirstTypeEnemyUnlock;
    const int I = std::max(1, balance.intervalWaveTypeEnemyUnlock);
    const int O = balance.offsetWaveEnemy;
    const float S = balance.seedWave;
    const std::vector<Wave> types = stage->EnemyTypes();
    const int K = static_cast<int>(types.size());
    if (K == 0) {
        return Wave::NONE;
    }
    const int A = GetInvasionFromWaveCount(W) - invasion + waveTotal - W;
    const int base = W > waveTotal ? 1 : 2;
    const int span = base + (A / I > 0 ? A / I : 0);
    const bool unlockPick = (W < waveTotal && A > W) ? (A % I == 0) : (W == waveTotal);
    // With the same numbers wave 6 of invasion 1 has a span of 2 and brings the second type. Once
    // the span exceeds the number of types, the seeded choice below takes over.
    if (unlockPick && span <= K) {
        return types[static_cast<std::size_t>(span - 1)];
    }
    long long d = 0;
    if (waveTotal >= 1) {
        // With O at 30, wave 12 of invasion 2 gives 2.5 squared, 6.25, floored to 6, so d is 12
        // plus 2 times 6, which is 24. The test above also avoids dividing by zero.
        const float ratio =
            std::pow(static_cast<float>(O) / static_cast<float>(waveTotal), static_cast<float>(invasion));
        d = waveTotal + static_cast<long long>(invasion) * static_cast<long long>(std::floor(ratio));
    }
    // The two changes may both apply, the first feeding the second: with S at 0.5 a d of 24
    // becomes 72 and then 36. An interval of 0 or less counts as 1 and so applies to every wave.
    if (waveTotal % std::max(1, balance.seedIntervalA) == 0) {
        d = static_cast<long long>(std::floor(S * 6.0f * static_cast<float>(d)));
    }
    if (waveTotal % std::max(1, balance.seedIntervalB) == 0) {
        d = static_cast<long long>(std::floor(S * static_cast<float>(d)));
    }
    // The choice is limited to the span and to the types that exist. The second remainder keeps
    // the index in range for a negative d: -7 with 3 choices gives -1, then 2.
    const int choices = std::min(span, K);
    const long long index = ((d % choices) + choices) % choices;
    return types[static_cast<std::size_t>(index)];
}

std::vector<Wave> LevelManagerScript::GenerateInvasionTrack(const StageScript* forStage) const {
    const StageScript* stage = forStage != nullptr ? forStage : Stage();
    std::vector<Wave> track;
    if (stage == nullptr) {
        return track;
    }
    const int invasion = stage->Invasion();
    const int count = std::max(0, stage->InvasionWaveCount());
    // With 5 waves per invasion, invasion 2 yields the kinds of waves 11 to 15.
    const int first = GetTotalWaves(*stage, invasion);
    track.reserve(static_cast<std::size_t>(count));
    for (int j = 0; j < count; ++j) {
        track.push_back(GetWaveType(invasion, first + j));
    }
    return track;
}

// The entry of the invasion's track for the stage's wave (the last one past its end), worked out alone: each
// entry of the track depends only on its own wave number, and working one out changes nothing.
Wave LevelManagerScript::GetWaveResistance(const IStageScript& forStage) const {
    // The cast is not checked at run time, so the argument must really be a StageScript.
    return GetWaveResistance(&static_cast<const StageScript&>(forStage));
}

Wave LevelManagerScript::GetWaveResistance(const StageScript* forStage) const {
    const StageScript* stage = forStage != nullptr ? forStage : Stage();
    if (stage == nullptr) {
        return Wave::NONE;
    }
    const int count = std::max(0, stage->InvasionWaveCount());
    if (count == 0) {
        return Wave::NONE;
    }
    const int invasion = stage->Invasion();
    const int wave = stage->Wave();
    // With 5 waves, wave 2 uses entry 2, while 7 or -1 falls back to entry 4.
    const int entry = wave >= 0 && wave < count ? wave : count - 1;
    return GetWaveType(invasion, GetTotalWaves(*stage, invasion) + entry);
}

// Lists the current invasion followed by the next: with 5 waves each, invasion 2 gives waves 11 to
// 15 and then 16 to 20.
std::vector<Wave> LevelManagerScript::GenerateWavesForTopUI(const StageScript& stage) const {
    const int invasion = stage.Invasion();
    const int count = std::max(0, stage.InvasionWaveCount());
    std::vector<Wave> waves;
    waves.reserve(static_cast<std::size_t>(2 * count));
    for (int round = 0; round < 2; ++round) {
        const int first = GetTotalWaves(stage, invasion + round);
        for (int j = 0; j < count; ++j) {
            waves.push_back(GetWaveType(invasion + round, first + j));
        }
    }
    return waves;
}

// Fills creepBuffer_ from the front; entries past the returned number are leftovers of earlier
// queries. The next call overwrites the buffer, so a caller must finish with its results first.
int LevelManagerScript::GetCreepsInCircle(engine::Vector2 point, float radius) {
    const int found = engine::Physics2D::OverlapCircleNonAlloc(
        point, radius, std::span<engine::Collider2D*>(colliderBuffer_), 1 << IGameController::layerEnemies);
    for (int k = 0; k < found; ++k) {
        creepBuffer_[static_cast<std::size_t>(k)] =
            EnemyController::FindByCollider(colliderBuffer_[static_cast<std::size_t>(k)]);
    }
    return found;
}

bool LevelManagerScript::PlaceTower(const std::string& position, const TowerBase::TowerData& data,
                                    bool isLoaded) {
    StageScript* stage = Stage();
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    if (stage == nullptr || cards == nullptr || !towers) {
        return false;
    }
    CardController::TowerCardStatePtr card = cards->GetActiveSlot(data.typeIndex, data.typeOld);
    if (!card) {
        DevLog::Log(this, "Could not load active tower for type: {0}", data.typeOld);
        return false;
    }
    TowerLocationScript* spot = nullptr;
    if (stage->spots) {
        for (const engine::Ref<TowerLocationScript>& candidate : stage->spots->spotsTowerAll) {
            if (candidate && candidate->Name() == position) {
                spot = candidate.get();
                break;
            }
        }
    }
    if (spot == nullptr) {
        if (position.starts_with(TowerSpotController::LostTowerPrefix)) {
            DevLog::Log(this, "Tracking one Unplaced Tower in stage: '{0}'", stage->StageName());
        } else {
            DevLog::Log(this, "Tower location '{0}' not found in {1}!", position, stage->StageName());
        }
        return false;
    }
    // Unlocking matters for ordinary spots in ordinary stages; event stages and premium spots take
    // towers regardless of isUnlocked.
    if (!stage->IsEventStage() && !spot->isPremium && !spot->isUnlocked) {
        DevLog::Log(this, "Tracking one Unplaced Tower in stage: '{0}' for spot: '{1}'", stage->StageName(),
                    position);
        return false;
    }
    // The roulette level acts as a minimum: a stored level of 3 with a roulette level of 5 gives
    // 5. The card is moved away here and must not be used afterwards.
    return towers->Spawn(*spot, std::move(card), std::max(data.level, cards->GetRouletteLevel()), data.id,
                         isLoaded) != nullptr;
}

void LevelManagerScript::PlaceTower(int position, TowerType type, int level, int id, bool isLoaded) {
    StageScript* stage = Stage();
    const CardController* cards = gameController ? gameController->cardController.get() : nullptr;
    CardController::TowerCardStatePtr card = cards != nullptr ? cards->GetActiveSlot(type) : nullptr;
    if (!card) {
        engine::Debug::LogError("Old Savegame loading error, no towers available");
        return;
    }
    if (stage == nullptr || !stage->IsFirstStage()) {
        engine::Debug::LogError("Old Savegame loading error, Current Stage is not First:" +
                                (stage != nullptr ? stage->StageName() : std::string()));
        return;
    }
    // The oldest format counted positions in the first stage's own spot order.
    const auto* first = dynamic_cast<const FirstStageScript*>(stage);
    // The first stage's towerSetup is preferred, then the stage's own spots; without both, an
    // empty list makes the range test reject any position. The reference keeps a temporary list
    // alive.
    const auto& spots = first != nullptr && !first->towerSetup.empty() ? first->towerSetup
                        : stage->spots                                 ? stage->spots->spotsTower
                                                                       : TowerSpotController::Spots{};
    if (position < 0 || position >= static_cast<int>(spots.size()) ||
        !spots[static_cast<std::size_t>(position)] || !towers) {
        return;
    }
    towers->Spawn(*spots[static_cast<std::size_t>(position)], std::move(card), level, id, isLoaded);
}

// With room in the stash there is a move. With a full one, two stashed towers must share type and
// level: two of level 2 qualify, a level 2 and a level 3 do not.
bool LevelManagerScript::CheckForValidMoves() const {
    const StageScript* stage = Stage();
    const TowerSpotController* board = stage != nullptr ? stage->spots.get() : nullptr;
    if (board == nullptr || !board->IsStashFull()) {
        return true;
    }
    const auto& stash = board->unlockedSpotsStash;
    for (std::size_t i = 0; i < stash.size(); ++i) {
        const TowerBase* first = stash[i] ? stash[i]->CurrentTower.get() : nullptr;
        for (std::size_t j = i + 1; first != nullptr && j < stash.size(); ++j) {
            const TowerBase* second = stash[j] ? stash[j]->CurrentTower.get() : nullptr;
            if (second != nullptr && second->Type() == first->Type() &&
                second->data.level == first->data.level) {
                return true;
            }
        }
    }
    return false;
}

void LevelManagerScript::PushNextTowerType(TowerType type) {
    StageScript* stage = Stage();
    // A type already waiting is kept, and the new one is dropped.
    if (stage != nullptr && stage->state.nextTower == TowerType::NONE) {
        stage->state.nextTower = type;
    }
}

} // namespace vyr
