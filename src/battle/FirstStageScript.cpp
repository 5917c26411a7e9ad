/*
 * Seeds the first stage's state, steers the tutorial from what stands on the board, and adapts the
 * base stage's health, boss box and goal rules for early play. The state has to be filled before
 * the spots are set up, because the number of opened locations follows its invasion count.
 * HandleTutorial then either ends the running step or tries to start a new one, and flags on the
 * game controller keep the reminders from repeating. The health methods change over at the same
 * round, dynamicHealth.roundStart, and the goal methods share one test for the events wave.
 */
#include "battle/FirstStageScript.h"

#include "battle/LevelManagerScript.h"
#include "cards/CardController.h"
#include "cards/CollectionUIController.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "game/CohortType.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "meta/AchievementController.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "services/RemoteController.h"
#include "towers/CardState.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/TutorialController.h"

#include <array>
#include <charconv>
#include <limits>
#include <optional>

namespace vyr {

namespace {

// Earlier versions wrote these texts as numbers; a text that does not read as one keeps the field.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be used up: "12x" reads as 12 but stops before the end, so it is
    // refused, as are empty and out-of-range texts.
    if (text.empty() || error != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

// Both ends of a range belong to it, so 15 is inside {1, 15} and 16 is not; an empty list leaves
// every step outside.
bool IsOutside(TutorialStage step, std::initializer_list<std::pair<int, int>> ranges) {
    const int value = static_cast<int>(step);
    for (const auto& [first, last] : ranges) {
        if (first <= value && value <= last) {
            return false;
        }
    }
    return true;
}

} // namespace

// The name has to match the string that ScheduleTowerPickupInfo passes to Invoke, which finds the
// method by it.
FirstStageScript::FirstStageScript() {
    RegisterInvokable("ShowTowerPickupInfo", &FirstStageScript::ShowTowerPickupInfo);
}

// ---- set-up ----

void FirstStageScript::OnInitialize() {
    StageScript::OnInitialize();
    if (spots) {
        towerLocation2 = spots->GetSpot(TowerLocation2Name);
        towerLocation1 = spots->GetSpot(TowerLocation1Name);
    }
}

BigValue FirstStageScript::GetMoney(const ISaveController& preferences, const BigValue& startMoney) {
    BigValue money = startMoney;
    money.MakeSafe();
    const std::string mantissa = preferences.GetString(SAVE_PlayerCashValue, "");
    if (!mantissa.empty()) {
        // Mantissa and exponent are replaced independently: a mantissa of "2.5" beside an exponent
        // of "abc" gives a core value of 2.5 with the start money's exponent.
        if (const std::optional<double> value = ParseNumber<double>(mantissa)) {
            money.SetCoreValue(*value);
        } else {
            DevLog::LogWarning(nullptr,
                               "[FirstStage] Old cash value is not a number, keeping the start money's.");
        }
    }
    const std::string exponent = preferences.GetString(SAVE_PlayerCashExponent, "");
    if (!exponent.empty()) {
        if (const std::optional<std::int64_t> value = ParseNumber<std::int64_t>(exponent)) {
            money.SetCoreExponent(*value);
        } else {
            DevLog::LogWarning(nullptr,
                               "[FirstStage] Old cash exponent is not a number, keeping the start money's.");
        }
    }
    return money;
}

BigValue FirstStageScript::GetMoney() const {
    const vyr::GameSettings* settings = BalancedSettingsIfAny();
    // The start amount comes from the balance in the settings here, and is 0 without settings;
    // CreateNewState takes it from currentBalance when there is no old save.
    const int start = settings != nullptr ? settings->gameBalanceUsed->startMoneyPlayer : 0;
    return GetMoney(Preferences(), BigValue(static_cast<double>(start)));
}

// No towers come from an island before and no offer check starts here.
BaseStageState* FirstStageScript::CreateNewState() {
    state = StageState{};
    const ISaveController& preferences = Preferences();
    // The presence of this key alone marks an old save; its value is not read. Counters missing
    // from such a save start at 0.
    if (preferences.HasKey(SAVE_PlayerLevel)) {
        state.money = GetMoney();
        state.invasion = preferences.GetInt(SAVE_LevelInvasion, 0);
        state.wave = preferences.GetInt(SAVE_LevelWave, 0);
        state.waveTotal = preferences.GetInt(SAVE_LevelWaveCurrent, 0);
    } else {
        state.money = BigValue(currentBalance ? static_cast<double>(currentBalance->startMoneyPlayer) : 0.0);
    }
    // Points at the stage's own member, so the caller must not delete it, and the next call
    // overwrites what it points to.
    return &state;
}

// Does nothing when there are no spots or no location is left to unlock, so callers may ask more
// often than there are locations.
void FirstStageScript::UnlockNextLocation() {
    if (TowerLocationScript* next = spots ? spots->GetNextUnlockLocation() : nullptr) {
        next->Unlock(true);
    }
}

void FirstStageScript::InitializeTowerSpots() {
    spots->UnlockDefaultSpots();
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial != nullptr && tutorial->CurrentTutorial() > TutorialStage::NEWMERGE3) {
        UnlockNextLocation();
    }
    // Relies on state.invasion being final. At invasion 2 with the tutorial past NEWMERGE3, three
    // locations open beyond the default ones: one for the tutorial and two for the invasions.
    for (int invasion = 0; invasion < state.invasion; ++invasion) {
        UnlockNextLocation();
    }
}

void FirstStageScript::LoadTowerSetupStageTypeSpecific() {
    if (spots) {
        spots->LoadTowerSetup(false, true);
    }
}

// ---- the tutorial on the board ----

void FirstStageScript::ShowBuyTutorial() {
    if (tutorialBuy) {
        tutorialBuy->SetActive(true);
    }
}

void FirstStageScript::HideBuyTutorial() {
    if (tutorialBuy) {
        tutorialBuy->SetActive(false);
    }
}

// Runs through Invoke after the delay, so the controller and the info box are tested at that later
// moment.
void FirstStageScript::ShowTowerPickupInfo() {
    if (gameController && gameController->infoBox) {
        gameController->infoBox->PushTowerPickupInfo();
    }
}

// Called repeatedly while the stage plays; one call either ends a step or starts steps, never
// both. The null check here covers the helpers below, which dereference the game controller and
// its tutorial without testing them.
void FirstStageScript::HandleTutorial() {
    StageScript::HandleTutorial();
    TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial == nullptr) {
        return;
    }
    if (tutorial->IsTutorial()) {
        EndPlacementSteps();
    } else {
        StartSteps();
    }
}

void FirstStageScript::CountTowers() {
    // Cleared before the early return, so a missing level manager or tower controller leaves zeros
    // instead of the previous counts.
    level1TowerCount = 0;
    level2TowerCount = 0;
    level3TowerCount = 0;
    const LevelManagerScript* levelManager = LevelManager();
    const TowerController* towers = levelManager != nullptr ? levelManager->towers.get() : nullptr;
    if (towers == nullptr) {
        return;
    }
    for (const engine::Ref<TowerBase>& tower : towers->ActiveTowers()) {
        // Both sides of a running merge are left out, so two level 1 towers being merged count at
        // no level until the merge is over. This keeps StartBuyOrMergeStep from choosing a step by
        // a board that is about to change.
        if (!tower || tower->isMerging || tower->isMergingInto) {
            continue;
        }
        switch (tower->data.level) {
        case 1:
            ++level1TowerCount;
            break;
        case 2:
            ++level2TowerCount;
            break;
        case 3:
            ++level3TowerCount;
            break;
        default:
            break;
        }
    }
}

void FirstStageScript::EndPlacementSteps() {
    TutorialController& tutorial = *gameController->tutorialController;
    const TutorialStage step = tutorial.CurrentTutorial();
    if (step == TutorialStage::TRASHCAN) {
        const LevelManagerScript* levelManager = LevelManager();
        const StashUIController* stash = levelManager != nullptr ? levelManager->stashUI.get() : nullptr;
        if (stash != nullptr && stash->trashcan && stash->trashcan->ThrashCounter() >= 1) {
            tutorial.EndTrashcanTutorial();
        }
    } else if (step == TutorialStage::PLACEMENT2) {
        // The numbers run crosswise: PLACEMENT2 waits for a tower on towerLocation1, while
        // NEWPLACEMENT1 below waits for one on towerLocation2.
        if (towerLocation1 && towerLocation1->CurrentTower) {
            tutorial.EndPlacement2();
        }
    } else if (step == TutorialStage::NEWPLACEMENT1) {
        if (towerLocation2 && towerLocation2->CurrentTower) {
            tutorial.EndPlacement1();
        }
    }
}

void FirstStageScript::StartSteps() {
    TutorialController& tutorial = *gameController->tutorialController;
    using S = TutorialStage;
    // The switch step needs every condition at once: not completed before, a selected card other
    // than -1, no open window, and a step from PLAYING4 to PLAYING8.
    if (!tutorial.CompletedSwitchTower() && static_cast<int>(tutorial.SelectedSwitchCard()) != -1 &&
        tutorial.AreAllUIWindowsClosed() &&
        tutorial.IsInTutorial({S::PLAYING4, S::PLAYING5, S::PLAYING6, S::PLAYING7, S::PLAYING8})) {
        tutorial.StartSwitchTower2();
    }
    CountDownMergeReminder();
    if (tutorial.CurrentTutorial() == S::PLAYING1) {
        StartBuyOrMergeStep();
    }
    // Reads the current step again itself, so a step started just above can hold the upgrade back
    // within the same call.
    StartRouletteUpgrade();
    ScheduleTowerPickupInfo();
}

void FirstStageScript::CountDownMergeReminder() {
    IGameController& game = *gameController;
    if (game.didShowMergeInfo || !game.tutorialController->CompletedFirstSteps()) {
        return;
    }
    // Time runs only on calls that get this far, so the countdown stands still during a tutorial
    // step and before the first steps are completed.
    game.timeLeftBeforePushingMergeInfo -= engine::Time::deltaTime();
    const bool stashFull = spots && spots->IsStashFull();
    // A full stash cuts the wait short: with 20 seconds left the page still opens at once.
    if (game.timeLeftBeforePushingMergeInfo > 0.0f && !stashFull) {
        return;
    }
    // Subtracting frame time from infinity leaves infinity, so the countdown cannot run out a
    // second time. The flag and the saved key are set before the page is pushed, and the flag
    // makes the next call return at the top.
    game.timeLeftBeforePushingMergeInfo = std::numeric_limits<float>::infinity();
    game.didShowMergeInfo = true;
    Preferences().SetInt(IGameController::SAVE_ShownMergeInfo, 1);
    if (game.infoBox) {
        game.infoBox->PushMergeInfo();
    }
}

void FirstStageScript::StartBuyOrMergeStep() {
    TutorialController& tutorial = *gameController->tutorialController;
    // Only this step reads the counts, so they are taken here rather than on every frame.
    CountTowers();
    const LevelManagerScript* levelManager = LevelManager();
    const int bought = levelManager != nullptr ? levelManager->TowersSpawned() : 0;
    // The player must be able to pay for all the missing towers together. With 5 of 8 spawned, the
    // current price is multiplied by 3; if that is too much, the merge checks below are tried
    // instead.
    if (bought < TutorialTowerCount) {
        BigValue price = GetRoulettePrice();
        price.MultiplyValue(BigValue(static_cast<double>(TutorialTowerCount - bought)));
        if (CanAfford(price)) {
            tutorial.StartBuy2();
            return;
        }
    }
    // The first match wins, and the cases follow the board as merging goes on: four of level 1,
    // then two of level 1 with one of level 2, then two of level 2, and finally two or more of
    // level 3. Four of level 1 beside two of level 3 still start Merge4, and a board that fits no
    // case, such as three of level 1, starts nothing.
    if (level1TowerCount == 4) {
        tutorial.StartMerge4();
    } else if (level1TowerCount == 2 && level2TowerCount == 1) {
        tutorial.StartMerge5();
    } else if (level1TowerCount == 0 && level2TowerCount == 2) {
        tutorial.StartMerge6();
    } else if (level3TowerCount >= 2) {
        tutorial.StartMerge7();
    }
}

void FirstStageScript::StartRouletteUpgrade() {
    CardController* cards = gameController->cardController.get();
    TutorialController& tutorial = *gameController->tutorialController;
    // Checked every frame, so the plain reads come first: the saved level, then the tutorial's step; the
    // card's state and its next row only when both allow the step.
    const CardData* record = cards != nullptr ? cards->GetCard(CardID::C_Roulette) : nullptr;
    // Only a card still at level 0 qualifies, and the step must lie outside all four ranges; 16 to
    // 20, for example, fall between the first two and pass.
    if (record == nullptr || record->level != 0 ||
        !IsOutside(tutorial.CurrentTutorial(), {{1, 15}, {21, 24}, {600, 605}, {700, 704}})) {
        return;
    }
    if (cards->GetOtherCardState(CardID::C_Roulette).CanLevelUp(0)) {
        tutorial.StartRouletteUpgrade1();
    }
}

void FirstStageScript::ScheduleTowerPickupInfo() {
    IGameController& game = *gameController;
    // Invasion() counts from zero, so a setting of 3 lets the reminder through from invasion 2 on.
    if (game.didShowTowerPickupInfo || Invasion() + 1 < GameSettings().roundCountTowerPickupInfo) {
        return;
    }
    // Set before the delay starts, because this method is called again while the delay runs and
    // would otherwise schedule the page each time.
    game.didShowTowerPickupInfo = true;
    Invoke("ShowTowerPickupInfo", TowerPickupInfoDelay);
}

// The base class decides only when no tutorial step is running and the first steps are done, or
// when there is no tutorial controller at all.
bool FirstStageScript::CanAutoMerge() const {
    const TutorialController* tutorial = gameController ? gameController->tutorialController.get() : nullptr;
    if (tutorial != nullptr && (tutorial->IsTutorial() || !tutorial->CompletedFirstSteps())) {
        return false;
    }
    return StageScript::CanAutoMerge();
}

// ---- enemies ----

BigValue FirstStageScript::GetEnemyHealth(TowerType resistance, bool isBoss) const {
    const int invasion = Invasion();
    // From this round on the base class works out the health. Below it, resistance and isBoss have
    // no influence on the result.
    if (invasion + 1 >= dynamicHealth.roundStart) {
        return StageScript::GetEnemyHealth(resistance, isBoss);
    }
    const BigValue minimum = currentBalance ? currentBalance->GetInvasionMinimumHealth(invasion) : BigValue();
    const float steepness =
        (currentBalance ? currentBalance->curveDifficultySteepness : 0.0f) * static_cast<float>(invasion);
    const bool hasSettings = gameController && SettingsIfAny() != nullptr;
    const BigValue difficulty(static_cast<double>(hasSettings ? gameController->difficultyCurrent() : 0.0f));
    // With a minimum of 100, a steepness of 0.1, invasion 2 and difficulty 1 this gives 100 + 100
    // * 0.2 * 1 = 120. At invasion 0, or without settings, the added part is zero and the plain
    // minimum remains.
    BigValue health = minimum + minimum * BigValue(static_cast<double>(steepness)) * difficulty;
    if (gameController && gameController->timerBonusEnemyHealth > 0.0f && hasSettings) {
        const float reduction = AdSettings().boostTimersUsed.enemyHealthReduction.chance;
        // The boost is taken off the finished sum, not the minimum: a reduction of 0.25 turns 120
        // into 90.
        health = health - health * BigValue(static_cast<double>(reduction));
    }
    return health;
}

// The boss carries the health of enemyCount enemies together, and a multiplier applies from the
// second invasion on. Twenty enemies of 10 give 200, which a multiplier of 1.5 raises to 300.
BigValue FirstStageScript::GetBossHealth(const BigValue& enemyHealth, int enemyCount) const {
    BigValue health = enemyHealth * BigValue(static_cast<double>(enemyCount));
    const int invasion = Invasion();
    if (invasion <= 0 || !currentBalance) {
        return health;
    }
    // Uses the same round limit as GetEnemyHealth, so the multiplier matches the way the enemy
    // health passed in was worked out; change both together.
    const float multiplier = invasion + 1 < dynamicHealth.roundStart
                                 ? currentBalance->exponentLifeBoss
                                 : currentBalance->multiplierDynamicHealthBoss;
    return health * BigValue(static_cast<double>(multiplier));
}

// Before the dynamic rounds, ground and anti-air minimums both get the fixed start health and the
// reference is set to 1; afterwards the values come from the level data.
void FirstStageScript::CreateDynamicHealthState() {
    if (Invasion() + 1 < dynamicHealth.roundStart) {
        SetMinimumHealth(dynamicHealth.startHealth);
        SetMinimumHealthAntiAir(dynamicHealth.startHealth);
        state.dynamicHealth.percentageRef = 1.0f;
        return;
    }
    CreateDynamicHealthStateFromLevelDataStep1();
}

// ---- rewards and unlocks ----

void FirstStageScript::HandleAchievementUnlocks() {
    StageScript::HandleAchievementUnlocks();
    const vyr::GameSettings* settings = BalancedSettingsIfAny();
    const AchievementController* achievements = Achievements();
    if (settings == nullptr) {
        return;
    }
    const int cleared = achievements != nullptr ? achievements->CountWavesCleared() : 0;
    for (const GameBalance::WaveRewards::WaveUnlock& unlock :
         settings->gameBalanceUsed->waves.stage1WaveUnlocks) {
        if (unlock.wave > cleared) {
            // Stopping here relies on the list being sorted by rising wave; a lower wave behind a
            // higher one would be missed.
            break;
        }
        if (unlock.unlocks == UnlockType::LOCATION) {
            // Nothing here records which entries were already applied, so each call opens one more
            // location per reached entry while any are left.
            UnlockNextLocation();
        }
    }
}

void FirstStageScript::HandleWaveRewards() {
    const int wave = PlayerWave();
    const vyr::GameSettings* settings = SettingsIfAny();
    if (settings != nullptr && wave + 1 >= settings->waveUnlockShop && gameController->infoBox) {
        gameController->infoBox->PushFirstGems();
    }
    const TutorialController* tutorial = gameController->tutorialController.get();
    if (IsTournamentCohort() && wave >= waveActivateWorldMap && tutorial != nullptr &&
        !tutorial->HasUnlockedEvents()) {
        UnlockEvents();
    }
    const AchievementController* achievements = Achievements();
    // Waves within the cleared count are skipped, so playing them again neither logs their health
    // nor asks for a remote update.
    if (achievements != nullptr && achievements->CountWavesCleared() < wave) {
        Analytics::LogWaveHealth(wave + 1, GetEnemyHealth());
        if (RemoteController* remote = RemoteIfAny()) {
            // The answer can arrive later, so the callback tests its reference to the stage before
            // it has the health worked out again.
            remote->RequestUpdate(false, [self = engine::Ref<FirstStageScript>(this)] {
                if (self) {
                    self->UpdateDynamicHealth();
                }
            });
        }
    }
    // Comes last, so the checks above see the cleared count as it was before the base class
    // handles the rewards.
    StageScript::HandleWaveRewards();
}

void FirstStageScript::UnlockEvents() {
    onStageGoalWaveChanged.Invoke(GetStageGoalWave());
    onStageGoalTypeChanged.Invoke(GetStageGoalType());
    StartCoroutine(_UnlockEvents());
}

engine::Routine FirstStageScript::_UnlockEvents() {
    co_await engine::WaitForSeconds(1.0f);
    // A missing player counts as an empty queue, so the sequence does not wait for one forever.
    co_await engine::WaitUntil([this] {
        const PlayerController* player = Player();
        return player == nullptr || player->LootboxQueueCount() == 0;
    });
    // The waits run one after another: the lootbox queue is not looked at again while this one
    // waits for the tutorial step to end and the collection to close.
    co_await engine::WaitUntil([this] {
        const TutorialController* tutorial = gameController->tutorialController.get();
        const IInfoScript* info = gameController->infoBox.context();
        const CollectionUIController* collection = info != nullptr ? info->collectionUI() : nullptr;
        return (tutorial == nullptr || !tutorial->IsTutorial()) &&
               (collection == nullptr || !collection->IsVisible());
    });
    // The goal display has no particles of its own to play out before the page.
    if (gameController->infoBox) {
        gameController->infoBox->PushEventsUnlocked();
    }
}

bool FirstStageScript::IsTournamentCohort() const {
    static constexpr std::array<CohortType, 1> Tournament = {CohortType::StageTournament};
    return gameController && gameController->IsCohort(Tournament);
}

int FirstStageScript::NoBoxesUntilXBosses() const {
    const vyr::GameSettings* settings = SettingsIfAny();
    return settings != nullptr ? settings->achievements.noBoxesUntilXBosses : 1;
}

bool FirstStageScript::CanGetBossLootbox() const {
    const PlayerController* player = Player();
    const int defeated = player != nullptr ? player->BossesDefeated() : 0;
    // The count must exceed the setting: with a setting of 1, one defeated boss is not enough and
    // two are.
    return StageScript::CanGetBossLootbox() && defeated > NoBoxesUntilXBosses();
}

int FirstStageScript::GetNextBossWave(int waveZeroBased) const {
    const int regular = StageScript::GetNextBossWave(waveZeroBased);
    const int boxless = InvasionWaveCount() * NoBoxesUntilXBosses();
    // A boss wave within the boxless stretch is moved on by one invasion. With 10 waves per
    // invasion and a setting of 1, wave 10 becomes 20, while 20 stays.
    return regular <= boxless ? regular + InvasionWaveCount() : regular;
}

int FirstStageScript::GetPreviousBossWave() const {
    const int regular = StageScript::GetPreviousBossWave();
    // Uses the same limit as GetNextBossWave: in that example a previous boss wave of 10 is
    // reported as 0, and 20 is kept.
    return regular > InvasionWaveCount() * NoBoxesUntilXBosses() ? regular : 0;
}

// Callers pass the base class's goal, because this class's own GetStageGoalWave calls this method
// and would recurse. With the events wave at 10 and a regular goal of 25, the events are the goal
// up to PlayerWave 8; from 9 on the regular goal returns. A regular goal of 5 comes sooner and is
// kept.
bool FirstStageScript::GoalIsEventsWave(int regularGoalWave) const {
    return regularGoalWave >= waveActivateWorldMap && IsTournamentCohort() &&
           PlayerWave() + 1 < waveActivateWorldMap;
}

int FirstStageScript::GetStageGoalWave() const {
    const int regular = StageScript::GetStageGoalWave();
    return GoalIsEventsWave(regular) ? waveActivateWorldMap : regular;
}

GoalType FirstStageScript::GetStageGoalType() const {
    return GoalIsEventsWave(StageScript::GetStageGoalWave()) ? GoalType::Events
                                                             : StageScript::GetStageGoalType();
}

float FirstStageScript::GetStageProgress() const {
    if (GoalIsEventsWave(StageScript::GetStageGoalWave())) {
        // With the events wave at 10, PlayerWave 0 gives 0 and 8 gives 8/9. An events wave of 1
        // does not divide by zero here, since the test above already fails for a PlayerWave of 0
        // or more.
        return static_cast<float>(PlayerWave()) / static_cast<float>(waveActivateWorldMap - 1);
    }
    return StageScript::GetStageProgress();
}

} // namespace vyr
