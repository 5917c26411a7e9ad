// The start-up: waiting for the application controller, set-up, the restart and loading the rest.
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/ReimbursementController.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageCamera.h"
#include "battle/StageController.h"
#include "battle/StageScript.h"
#include "cards/BoonController.h"
#include "cards/CardController.h"
#include "economy/GlobalMoneyController.h"
#include "economy/MediumCurrencyController.h"
#include "economy/OldOfferController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/AdSettings.h"
#include "game/GameSettings.h"
#include "game/WorldMapSetup.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/AchievementController.h"
#include "meta/BonusButtonScript.h"
#include "meta/BonusPickupController.h"
#include "meta/BonusUIController.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "platform/DeviceClock.h"
#include "services/ABTestController.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "services/CheckForGDPR.h"
#include "services/IAdController.h"
#include "services/LocalizationChange.h"
#include "services/NotificationController.h"
#include "services/RemoteController.h"
#include "services/TarnputModule.h"
#include "towers/AutoMergeController.h"
#include "towers/EffectsController.h"
#include "towers/StashUIController.h"
#include "towers/TowerStateController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace vyr {

namespace {

// Components are optional: an empty reference is skipped, so the start-up also runs in a scene
// that lacks some of them.
template <class T>
void InitializeComponent(GameController& controller, const engine::Ref<T>& component) {
    if (component) {
        component->Initialize(controller);
    }
}

// Adds up every step but the last: 10, 20 and 30 give 30, and a single step gives 0. The empty
// case returns early because end() - 1 is not valid on an empty vector.
float SumAllButLast(const std::vector<float>& ladder) {
    if (ladder.empty()) {
        return 0.0f;
    }
    return std::accumulate(ladder.begin(), ladder.end() - 1, 0.0f);
}

} // namespace

// Ties each text name to its method. A method renamed here must keep its text in step with
// whatever invokes it by name.
GameController::GameController() {
    RegisterInvokable("HandleCollectionUpdates", &GameController::HandleCollectionUpdates);
    RegisterInvokable("HideOfflineEarnings", &GameController::HideOfflineEarnings);
    RegisterInvokable("HideOfflineEarningsDouble", &GameController::HideOfflineEarningsDouble);
    RegisterInvokable("DelayKickstartMoney", &GameController::DelayKickstartMoney);
}
GameController::~GameController() = default;

// Does nothing while no callback is set, so the steps below can be traced without checking first.
void GameController::Trace(const char* step) const {
    if (onStartupStep) {
        onStartupStep(step);
    }
}

void GameController::Report(const char* event) const {
    if (onNotableEvent) {
        onNotableEvent(event);
    }
}

// The shared gameController pointer is set before the coroutine starts, so start-up code that goes
// through it finds this object.
void GameController::Awake() {
    BaseGameController::Awake();
    Analytics::LogContext();
    gameController = this;
    StartCoroutine(WaitForStartup());
}

// Waits in two stages, first for the application controller with a time limit, then for the remote
// settings if there are any, and only then runs the rest of the set-up in one go through
// SetupStage.
engine::Routine GameController::WaitForStartup() {
    const double deadline = engine::Time::unscaledTime() + StartupReadyTimeout;
    co_await engine::WaitUntil([deadline] {
        return (AppController() != nullptr && AppController()->Initialized) ||
               engine::Time::unscaledTime() >= deadline;
    });
    // The wait ends on readiness or on the deadline, so the state is tested again. A controller
    // that becomes ready just at the deadline still counts as ready.
    if (AppController() == nullptr || !AppController()->Initialized) {
        GiveUpStartup();
        co_return;
    }
    Trace("WaitForRemoteSettings");
    if (RemoteController* remote = RemoteSettings()) {
        co_await remote->WaitUntilReady();
    }
    Trace("ConvertOldFirstLaunchCounters");
    // Has to run before SetupStage: the launch counter is incremented in there, and once its key
    // exists this conversion returns without doing anything.
    ConvertOldFirstLaunchCounters();
    // The class needs its vyr:: prefix here, because the plain name means the accessor that is
    // called on the right.
    if (vyr::AppController* app = AppController()) {
        app->SetKeepLoadingScreenUp(false);
    }
    SetupStage();
}

// Tells the two causes apart for the log, then quits with exit code 1 so that the process reports
// a failure.
void GameController::GiveUpStartup() const {
    const char* missing = AppController() == nullptr
                              ? "the application controller does not exist (its scene \"AppController\" "
                                "did not load)"
                              : "the application controller exists but never became ready";
    DevLog::LogError(this, "[Game] The start-up gave up after {0} s: {1}", StartupReadyTimeout, missing);
    engine::Application::Quit(1);
}

// Gives an installation that has played before, but has no launch counter, a count of 1. The later
// increment then goes on from 1 instead of the default 0. For a new player neither old key exists
// and the counter stays absent.
void GameController::ConvertOldFirstLaunchCounters() {
    ISaveController& preferences = Preferences();
    if (preferences.HasKey(SAVE_LaunchCount)) {
        return;
    }
    if (preferences.HasKey(SAVE_Runs) || preferences.HasKey(SAVE_PlayerLevel)) {
        preferences.SetInt(SAVE_LaunchCount, 1);
    }
}

// The order matters: the language is applied through the initialized localization component, and
// the settings take the cohort only after the test controller has been initialized. ManualStart
// then relies on the settings being ready.
void GameController::SetupStage() {
    TakeInGameMenu();
    Trace("localizationChange");
    InitializeComponent(*this, localizationChange);
    SetupLanguage();
    Trace("abTestController");
    InitializeComponent(*this, abTestController);
    Trace("GameSettings.Init");
    GameSettings().Init(abTestController ? abTestController->chosenCohort : CohortType::None);
    ManualStart();
}

// A stored language is applied at once. Without one, the system language is only written down, and
// no language change is requested in this run.
void GameController::SetupLanguage() {
    Trace("Language");
    ISaveController& preferences = Preferences();
    if (preferences.HasKey(SAVE_GameLanguage)) {
        if (localizationChange) {
            localizationChange->ChangeLanguage(preferences.GetString(SAVE_GameLanguage, "English"));
        }
    } else {
        preferences.SetString(SAVE_GameLanguage, engine::Application::systemLanguage());
    }
}

void GameController::SaveCurrentLanguage(const std::string& language) {
    Preferences().SetString(SAVE_GameLanguage, language);
}

// Runs once per start-up, while Restart can also be called on its own. What must not be repeated,
// such as adding the boost limits, therefore belongs here and not in Restart.
void GameController::ManualStart() {
    Trace("ManualStart");
    waitForSaveInterval = GameSettings().saveInterval;
    AddBoostLimits();
    // Must exist before Restart(false), which writes to gameState without creating it.
    gameState.emplace();
    gameState->cohort = abTestController ? abTestController->chosenCohort : CohortType::None;
    Trace("Analytics.Initialize");
    Analytics::Initialize();
    Trace("AttachGameController");
    AppController()->AttachGameController(*this);
    Trace("AdController");
    if (IAdController* ads = AdController()) {
        ads->Initialize(*this);
    }
    if (infoBoxObject && !infoBoxObject->activeSelf()) {
        infoBoxObject->SetActive(true);
    }
    Trace("UnlockFirstTower");
    UnlockFirstTower(false);
    engine::Application::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    // Read before the launch analytics and before Load, which both work with the time that has
    // passed since this timestamp.
    lastTimeOnlineTimestamp = ReadLastTimeOnline();
    Trace("HandleApplaunchAnalytics");
    // Passing true skips the session timeout, so a fresh start counts as a launch however short
    // the break was.
    HandleApplaunchAnalytics(true);
    // Passing false keeps the state created above, together with its cohort.
    Restart(false);
    Trace("ResetWaveInfos");
    // Has to come before Load, which unlocks the wave infos the player has already seen. In the
    // other order this would lock them again.
    ResetWaveInfos();
    ReadMergeHint();
    Load();
    Trace("SetBoostButtons");
    SetBoostButtons();
    HideWaitForAdScreen(true);
    didShowTowerPickupInfo = Preferences().GetInt(SAVE_ShownTowerPickupInfo, 0) == 1;
    Analytics::LogGemCount();
    ShowNewlyUnlockedStage();
    Trace("PeriodicalSaveGame");
    StartCoroutine(PeriodicalSaveGame());
    Trace("gameCamera");
    InitializeComponent(*this, gameCamera);
    // Cleared only after loading and the camera set-up, so code that tests the flag sees the stage
    // as loading until then.
    gameState->stageLoading = false;
    Trace("StartupDone");
    Report("start-up done");
}

// Reads boostTimersUsed, which GameSettings::Init fills, so it must run after Init. It adds to the
// limits instead of setting them, so a second call would raise them again.
void GameController::AddBoostLimits() {
    const BoosterSettings& ladders = AdSettings().boostTimersUsed;
    timerLimitBonusMoney += SumAllButLast(ladders.lengthBonusMoney);
    timerLimitBonusTowerSpeed += SumAllButLast(ladders.lengthBonusTowerSpeed);
}

// Has three outcomes: the stored time, whenAbsent as the default handed to the read, or nullopt
// when the stored text cannot be read. The error is logged here, so callers only choose their
// substitute.
std::optional<DateTime> GameController::StoredLastTimeOnline(DateTime whenAbsent) {
    try {
        return SaveGame().ReadTimestamp(SAVE_LastTimeOnline, whenAbsent);
    } catch (const std::invalid_argument& e) {
        DevLog::LogError(this, "The last time online is unreadable, counted as missing: {0}", e.what());
        return std::nullopt;
    }
}

// Falls back to the current time when nothing usable is stored, which makes the time away zero. An
// unreadable value leaves the clock's floor alone, since there is no saved time to raise it to.
DateTime GameController::ReadLastTimeOnline() {
    const DateTime now = CurrentTime();
    const std::optional<DateTime> stored = StoredLastTimeOnline(now);
    if (!stored) {
        return now;
    }
    // The clock never reads earlier than a time this installation has saved.
    platform::DeviceClock::Instance().RaiseFloor(stored->ToUnixMilliseconds());
    return *stored;
}

void GameController::HandleApplaunchAnalytics(bool forceNewSession) {
    const DateTime now = CurrentTime();
    if (!forceNewSession) {
        // The whole time away, not only its minutes part (0-59), which would not count 62 minutes as away.
        const std::int64_t minutesAway =
            (now.Ticks() - lastTimeOnlineTimestamp.Ticks()) / (DateTime::TicksPerSecond * 60);
        // Whole minutes are compared and the limit itself still belongs to the old session. With a
        // timeout of 30, an absence of 30 minutes 59 seconds gives 30 and returns, while 31
        // minutes counts as a new launch.
        if (minutesAway <= GameSettings().analytics.sessionTimeout) {
            return;
        }
    }
    const int launches = Preferences().IncrementCounter(SAVE_LaunchCount, 0);
    Analytics::HandleApplaunch(launches, now, lastTimeOnlineTimestamp);
}

// Entry 0 is the first tower. The tower states must already be filled when this runs, otherwise it
// logs and leaves everything locked.
void GameController::UnlockFirstTower(bool /*shouldPush*/) {
    if (!towerStateController || towerStateController->towerStates.empty()) {
        engine::Debug::Log(
            "[GameController] UnlockFirstTower: there are no tower states, so no first tower to unlock");
        return;
    }
    towerStateController->towerStates[0].Unlock();
}

bool GameController::DidUnlockFirstTower() const {
    return towerStateController && !towerStateController->towerStates.empty() &&
           towerStateController->towerStates[0].isUnlocked;
}

// Rebuilds the running game on the existing controllers. With resetState false, gameState must
// already hold a value, because isStarted is written to it below.
void GameController::Restart(bool resetState) {
    Trace("Restart");
    // Listeners from an earlier start are dropped before the components are initialized, so the
    // Invoke at the end reaches only those added since.
    onGameInit.RemoveAllListeners();
    AppController()->SetCurrentScene();
    Trace("inputModule");
    if (inputModule) {
        inputModule->Initialize(*this);
    }
    interactionBlocker.Initialize(this);
    AddOnePlay();
    if (resetState) {
        gameState.emplace();
    }
    Trace("HandleOldSaveGameConversions");
    // Old records are converted before the components are initialized, so that what these read
    // from the save is already in the current form.
    HandleOldSaveGameConversions(SaveGame().GetString(SAVE_LastVersion, ""));
    Trace("DetermineFirstTimePlaying");
    DetermineFirstTimePlaying();
    InitializeRestartComponents();
    Trace("SaveCards");
    if (cardController) {
        cardController->Save();
    }
    gameState->isStarted = true;
    // Music that is already playing carries on through a restart instead of beginning again.
    if (vyr::AudioController* audio = AudioController(); audio != nullptr && !audio->MusicPlaying()) {
        audio->StartMusic();
    }
    if (tournament &&
        tournament->CurrentTournamentState() != TournamentController::ActivityState::NotStarted) {
        tournament->UpdateContestants(TournamentController::CalculationType::Offline);
    }
    Trace("onGameInit");
    // Fired after the components and the stage are set up, so listeners can use them.
    onGameInit.Invoke();
    AppController()->LogSessionAction(SessionAction::Start, stageActive.get());
}

// The order is part of the contract. LoadStage needs the player and stage controllers, so it comes
// after both, and the stash UI is reached through the level manager, so it follows that one.
void GameController::InitializeRestartComponents() {
    Trace("cardController");
    InitializeComponent(*this, cardController);
    Trace("boonController");
    InitializeComponent(*this, boonController);
    Trace("tournament");
    // The tournament takes the player controller by reference and is skipped without one. The
    // player controller's own Initialize runs only after this.
    if (tournament && playerController) {
        tournament->Initialize(*this, *playerController);
    }
    Trace("towerStateController");
    InitializeComponent(*this, towerStateController);
    Trace("playerController");
    InitializeComponent(*this, playerController);
    Trace("stageController");
    InitializeComponent(*this, stageController);
    Trace("tutorialController");
    InitializeComponent(*this, tutorialController);
    Trace("levelManager");
    InitializeComponent(*this, levelManager);
    Trace("globalMoneyController");
    InitializeComponent(*this, globalMoneyController);
    Trace("achievements");
    InitializeComponent(*this, achievements);
    LoadStage();
    Trace("notifications");
    InitializeComponent(*this, notifications);
    Analytics::LogNotificationsStatus(notifications && notifications->NotificationsEnabled());
    Trace("checkForGDPR");
    InitializeComponent(*this, checkForGDPR);
    Trace("offerController");
    InitializeComponent(*this, offerController);
    Trace("autoMerge");
    InitializeComponent(*this, autoMerge);
    Trace("uiController");
    InitializeUIController();
    Trace("additionalInitializers");
    ResetPlugins();
    Trace("infoBox");
    InitializeInfoBox();
    Trace("stashUI");
    InitializeStashUI();
    Trace("mediumCurrency");
    InitializeComponent(*this, mediumCurrency);
    Trace("premium");
    InitializeComponent(*this, premium);
    Trace("reimbursement");
    InitializeComponent(*this, reimbursement);
    Trace("effects");
    InitializeComponent(*this, effects);
}

void GameController::InitializeStashUI() {
    if (levelManager) {
        InitializeComponent(*this, levelManager->stashUI);
    }
}

void GameController::ReleaseActiveStage() {
    if (!stageActive) {
        return;
    }
    // The game object is fetched first, since it can be reached only through stageActive. The
    // member is then cleared before the object is switched off and destroyed, so nothing triggered
    // by that finds the old stage through it.
    engine::GameObject& old = stageActive->gameObject();
    stageActive.reset();
    old.SetActive(false);
    engine::Object::Destroy(&old);
}

// Can be called again on a restart. Without a player or stage controller it returns early and
// leaves the current stage as it is.
void GameController::LoadStage() {
    Trace("LoadStage");
    if (!playerController || !stageController) {
        return;
    }
    // Only one stage is ever active: a restart's new copy replaces the old one.
    ReleaseActiveStage();
    stageActive = stageController->ActivateLevel(playerController->LoadStage());
    if (!stageActive) {
        // A saved stage that no longer exists: play the first one rather than run without a stage.
        const std::string fallback = stageController->stages.empty() || !stageController->stages.front()
                                         ? StageController::GetRandomStage()
                                         : stageController->stages.front()->StageName();
        DevLog::LogError(this, "No stage to load for {0}, loading {1} instead", playerController->LoadStage(),
                         fallback);
        // The fallback can come back empty too, so the stage is tested once more before it is
        // switched on and initialized.
        stageActive = stageController->ActivateLevel(fallback);
    }
    if (stageActive) {
        stageActive->gameObject().SetActive(true);
        stageActive->Initialize(*this);
    }
}

// Both signs must agree: the flag was never cleared and no time online is stored. An unreadable
// time counts as absent, with the default DateTime standing for none. The flag is cleared at once,
// but isFirstTimePlaying stays true for the rest of the run, where Load uses it.
void GameController::DetermineFirstTimePlaying() {
    const bool lastTimeOnlineAbsent = StoredLastTimeOnline(DateTime()).value_or(DateTime()) == DateTime();
    ISaveController& saveGame = SaveGame();
    if (saveGame.GetBool(SAVE_FirstTimePlaying, true) && lastTimeOnlineAbsent) {
        isFirstTimePlaying = true;
    }
    saveGame.SetBool(SAVE_FirstTimePlaying, false);
}

void GameController::ResetWaveInfos() {
    for (WaveInfo& info : GameSettings().listWaveInfo) {
        info.shownInfo = false;
        info.isUnlocked = false;
    }
}

void GameController::ResetMergeInfoTimer() {
    timeLeftBeforePushingMergeInfo = GameSettings().timerMergeInfo;
}

void GameController::SaveTowerSetup() {
    if (stageActive) {
        stageActive->SaveTowerSetup();
    }
}

// The countdown is set only while the hint has not been shown yet.
void GameController::ReadMergeHint() {
    didShowMergeInfo = Preferences().GetInt(SAVE_ShownMergeInfo, 0) == 1;
    if (!didShowMergeInfo) {
        timeLeftBeforePushingMergeInfo = GameSettings().timerMergeInfo;
    }
}

// Relies on Restart having created the stage and settled isFirstTimePlaying, and on
// lastTimeOnlineTimestamp having been read.
void GameController::Load() {
    Trace("Load");
    if (mediumCurrency) {
        mediumCurrency->LoadData();
    }
    if (premium) {
        premium->Load();
        if (premium->ShouldReimburse()) {
            PushReimbursement();
        }
    }
    std::vector<WaveInfo>& waveInfos = GameSettings().listWaveInfo;
    // The stored count is forced into the range of the list, because it is used as an index limit:
    // with 10 wave infos, a stored 12 becomes 10 and -1 becomes 0.
    const int shown =
        std::clamp(Preferences().GetInt(SAVE_EnemyInfoShown, 0), 0, static_cast<int>(waveInfos.size()));
    for (int i = 0; i < shown; ++i) {
        waveInfos[static_cast<std::size_t>(i)].Unlock(true);
    }
    isInfoView = false;
    if (levelManager && levelManager->stashUI && stageActive) {
        levelManager->stashUI->UpdateMoney(stageActive->Money());
    }
    OnPremiumCurrencyChange();
    if (tutorialController) {
        tutorialController->LoadTutorial();
        if (tutorialController->CompletedFirstSteps() &&
            tutorialController->CurrentTutorial() == TutorialStage::PLAYING2 && levelManager &&
            levelManager->DidEndWave()) {
            tutorialController->CheckPlacement2();
        }
    }
    CheckForReimbursement(isFirstTimePlaying);
    if (reimbursement) {
        reimbursement->LoadData();
    }
    if (autoMerge) {
        autoMerge->LoadData();
    }
    if (levelManager && levelManager->bonusPickupController) {
        levelManager->bonusPickupController->LoadData();
    }
    BonusUIController* bonusDisplay = BonusDisplay();
    if (bonusDisplay != nullptr) {
        bonusDisplay->HandleLoad();
    }
    // The saved timers are loaded before the offline earnings are worked out and recalculated only
    // afterwards, so that step starts from the timers as stored. The display gets the final values
    // at the end.
    LoadBonusTimers();
    CalculateOfflineEarnings(lastTimeOnlineTimestamp);
    RecalculateBonusTimers();
    HandlePlayerEntryPopUps();
    RecalculateMoneyBonusTimer();
    RecalculateTowerBonusTimer();
    if (bonusDisplay != nullptr) {
        bonusDisplay->StartMoneyBonusOnLoad(timerBonusMoney);
        bonusDisplay->StartTowerSpeedBonusOnLoad(timerBonusTowerSpeed);
    }
    if (premium) {
        premium->CheckDailyPremiumReward();
    }
}

void GameController::HandlePlayerEntryPopUps() {
    HandleActiveIapOffers();
}

// When the boosters are unlocked, both count as already shown and the buttons are left alone.
// Otherwise the buttons that exist are hidden.
void GameController::SetBoostButtons() {
    const bool unlocked = BoostersUnlocked();
    didShowBonusMoney = unlocked;
    didShowBonusTowerSpeed = unlocked;
    if (unlocked) {
        return;
    }
    if (BonusUIController* bonusDisplay = BonusDisplay()) {
        for (const auto* button : {&bonusDisplay->bonusMoney, &bonusDisplay->bonusTowerSpeed}) {
            if (*button) {
                (*button)->gameObject().SetActive(false);
            }
        }
    }
}

} // namespace vyr
