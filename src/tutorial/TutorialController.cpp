/*
 * Keeps the player's place in the tutorial and starts, blocks or ends steps by comparing
 * state.currentTutorial with the step each method belongs to. LoadData fills the state, then
 * LoadTutorial repairs it and ResumeStep restarts the step the player left. Feature hints are
 * injected over the normal chain: TutorialInjectStep parks the current step in prevTutorial and
 * TutorialToPrevious brings it back. Pointing happens in three places, the stage hand, the bottom
 * bar and the overlay, and ending a step has to clear the one it used.
 */
#include "tutorial/TutorialController.h"

#include "engine/Animator.h"
#include "engine/Debug.h"
#include "engine/RectTransform.h"
#include "game/CardID.h"
#include "game/GameSettings.h"
#include "game/IBonusOverviewScript.h"
#include "game/IBonusUIController.h"
#include "game/IBottomGUIController.h"
#include "game/ICollectionUIController.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/ILevelManager.h"
#include "game/IStageScript.h"
#include "game/ITopUI.h"
#include "game/IUIController.h"
#include "services/Analytics.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"
#include "tutorial/DirectedPlacementScript.h"
#include "tutorial/FocusScript.h"
#include "tutorial/UI_Tutorial.h"

#include <algorithm>
#include <initializer_list>
#include <string>

namespace vyr {

namespace {

bool IsOneOf(TutorialStage step, std::initializer_list<TutorialStage> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

// Values above this are injected steps.
constexpr int InjectedAbove = 498;

bool IsInjected(TutorialStage step) {
    return static_cast<int>(step) > InjectedAbove;
}

} // namespace

// In the merge chain a start is paired with the step before it: StartMerge2 goes with NEWMERGE1,
// the same step ResumeStep sets before calling it. The three card pointers share one method and
// differ only in name and step.
TutorialController::TutorialController() : selectedSwitchCard(CardID::INVALID) {
    RegisterDelayedStart("StartMerge2", TutorialStage::NEWMERGE1, &TutorialController::StartMerge2);
    RegisterDelayedStart("StartMerge3", TutorialStage::NEWMERGE2, &TutorialController::StartMerge3);
    RegisterDelayedStart("StartPlacement1", TutorialStage::NEWMERGE3, &TutorialController::StartPlacement1);
    RegisterDelayedStart("StartMerge5", TutorialStage::NEWMERGE4, &TutorialController::StartMerge5);
    RegisterDelayedStart("StartMerge6", TutorialStage::NEWMERGE5, &TutorialController::StartMerge6);
    RegisterDelayedStart("StartMerge7", TutorialStage::NEWMERGE6, &TutorialController::StartMerge7);
    RegisterInvokable("HideGreenTowerFocus", &TutorialController::HideGreenTowerFocus);
    RegisterInvokable(StartBuyLootbox1Name, &TutorialController::StartBuyLootbox1);
    RegisterDelayedStart("StartRouletteUpgrade2", TutorialStage::ROULETTEUPGRADE2,
                         &TutorialController::StartRouletteUpgrade2);
    RegisterDelayedStart("PointAtSTCCard", TutorialStage::STCUPGRADE3,
                         &TutorialController::PointCollectionAtCard);
    RegisterDelayedStart("PointAtABCard", TutorialStage::ARMORBREAKING_SWITCH3,
                         &TutorialController::PointCollectionAtCard);
    RegisterDelayedStart("PointAtAACard", TutorialStage::AA_TOWER_SWITCH3,
                         &TutorialController::PointCollectionAtCard);
}

bool TutorialController::LoadData() {
    stateDirty = false;
    // Mind the argument order: Preferences() goes in as saveGame and SaveGame() as secureSave. The
    // result is true when the state was created or imported instead of read from a stored object.
    const bool created = LoadTutorialState(Preferences(), SaveGame(), state);
    if (created) {
        SetDirty();
    }
    SaveData();
    return created;
}

// Sources are tried in a fixed order: the stored object, old data in secureSave, old data in
// saveGame, and last a fresh start. The first one that delivers wins.
bool TutorialController::LoadTutorialState(const ISaveController& saveGame, const ISaveController& secureSave,
                                           TutorialState& state) {
    if (secureSave.HasKey(SAVE_TutorialState)) {
        if (std::optional<TutorialState> stored = secureSave.GetObject<TutorialState>(SAVE_TutorialState)) {
            state = std::move(*stored);
            return false;
        }
        // The key exists but gives no object: the state falls back to its defaults, and old data
        // is not tried.
        state = TutorialState{};
        return true;
    }
    state = TutorialState{};
    if (state.ImportOldData(secureSave)) {
        return true;
    }
    // Only data imported from saveGame is moved to another step; an import from secureSave is kept
    // as it is. Without old data the player begins at BUY, with unlocked gems at PLAYING6, and
    // otherwise a step past PLACEMENT2 becomes PLAYING3 while an earlier one stays.
    if (!state.ImportOldData(saveGame)) {
        state.currentTutorial = TutorialStage::BUY;
    } else if (state.hasUnlockedFreeGems) {
        state.currentTutorial = TutorialStage::PLAYING6;
        state.completedSwitchTower = true;
        state.loadedOldTutorial = true;
    } else if (state.currentTutorial > TutorialStage::PLACEMENT2) {
        state.currentTutorial = TutorialStage::PLAYING3;
    }
    return true;
}

// ---- gates ----

bool TutorialController::IsInTutorial(std::initializer_list<TutorialStage> steps) const {
    return IsOneOf(state.currentTutorial, steps);
}

bool TutorialController::IsBetween(TutorialStage first, TutorialStage last) const {
    // Both ends are included, and the comparison uses the numeric order of the enum, so a step
    // inserted or moved there changes which ranges it falls into.
    return first <= state.currentTutorial && state.currentTutorial <= last;
}

bool TutorialController::IsFirstStage() const {
    const IStageScript* stage = Stage();
    // Without a stage the answer is false, which LoadTutorial treats like a later stage.
    return stage != nullptr && stage->IsFirstStage();
}

bool TutorialController::IsTowerBoostTutorial() const {
    return IsCurrent(TutorialStage::TOWERBOOST1) || IsCurrent(TutorialStage::TOWERBOOST2);
}

bool TutorialController::IsPointingToShop() const {
    return IsCurrent(TutorialStage::BUYLOOTBOX1);
}

bool TutorialController::IsPointingToCollection() const {
    using S = TutorialStage;
    return IsOneOf(state.currentTutorial, {S::SWITCHTOWER2, S::STCUPGRADE2, S::ROULETTEUPGRADE1,
                                           S::ARMORBREAKING_SWITCH2, S::AA_TOWER_SWITCH2});
}

bool TutorialController::IsInOverlayTutorial() const {
    using S = TutorialStage;
    return IsOneOf(state.currentTutorial, {S::EVENTSUNLOCKED, S::BOSS_RETRY, S::TOWERBOOST1});
}

bool TutorialController::CanOfferStarterPack() const {
    return !IsTutorial() && state.hasUnlockedFreeGems &&
           state.currentTutorial > TutorialStage::ROULETTEUPGRADE4 && state.completededSTCUpgrade;
}

bool TutorialController::BlockShopOpening() const {
    // The blocks mirror each other: while the tutorial points at the collection the shop stays
    // shut, and while it points at the shop the collection does. TRASHCAN shuts both, and the two
    // boost pages as well.
    return IsTowerBoostTutorial() || IsPointingToCollection() || IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockCollectionOpening() const {
    return IsTowerBoostTutorial() || IsPointingToShop() || IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockMoneyBoostOpening() const {
    return IsTowerBoostTutorial() || IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockTowerSpeedBoostOpening() const {
    // The tower boost steps are left out here on purpose of the flow: TOWERBOOST1 points at this
    // very button, and blocking it would leave the player stuck.
    return IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockCollectionClose() const {
    // These are the numbered successors of the steps in IsPointingToCollection: once the player
    // has followed the pointer into the collection, it must stay open until the step is done.
    return IsInTutorial({TutorialStage::ROULETTEUPGRADE2, TutorialStage::STCUPGRADE3,
                         TutorialStage::SWITCHTOWER3, TutorialStage::ARMORBREAKING_SWITCH3,
                         TutorialStage::AA_TOWER_SWITCH3});
}

bool TutorialController::BlockUIBackButton() const {
    return IsInOverlayTutorial() || IsBetween(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE4);
}

bool TutorialController::BlockQuitDialog() const {
    // Wider than BlockUIBackButton: during BUYLOOTBOX1, for example, the back button is not
    // blocked but the quit dialog is.
    return IsInOverlayTutorial() || IsPointingToCollection() || IsPointingToShop() ||
           IsBetween(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE4);
}

bool TutorialController::IsCardSwitchTutorialBlocking() const {
    return IsInTutorial({TutorialStage::ARMORBREAKING_SWITCH5, TutorialStage::AA_TOWER_SWITCH5});
}

bool TutorialController::AreAllUIWindowsClosed() const {
    const IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    // A missing info box counts as everything closed.
    return info == nullptr || !info->infoStack;
}

UI_Tutorial* TutorialController::TutorialUI() const {
    const IGameController* controller = gameController.context();
    return controller != nullptr && controller->uiController ? controller->uiController->tutorial.get()
                                                             : nullptr;
}

engine::Transform* TutorialController::StageHandStart() const {
    const IStageScript* stage = Stage();
    const DirectedPlacementScript* hand = stage != nullptr ? stage->directedPlacement.get() : nullptr;
    // The hand keeps its last start and end after it is hidden, so only an active hand may report
    // them; otherwise callers would get the targets of a finished step.
    return hand != nullptr && hand->gameObject().activeInHierarchy() ? hand->start.get() : nullptr;
}

engine::Transform* TutorialController::StageHandEnd() const {
    const IStageScript* stage = Stage();
    const DirectedPlacementScript* hand = stage != nullptr ? stage->directedPlacement.get() : nullptr;
    return hand != nullptr && hand->gameObject().activeInHierarchy() ? hand->end.get() : nullptr;
}

// ---- injection and return ----

bool TutorialController::TutorialInjectStep(TutorialStage step) {
    // Only one step can be parked, because prevTutorial is a single slot. A second injection would
    // overwrite it with an injected step and lose the way back, so it is refused and the caller
    // must stop on false.
    if (IsInjected(state.currentTutorial)) {
        return false;
    }
    // Saved before the overwrite: injecting TRASHCAN at PLAYING5 leaves PLAYING5 here, and
    // TutorialToPrevious returns to it.
    state.prevTutorial = state.currentTutorial;
    state.currentTutorial = step;
    SetDirty();
    currentInjectedTutorial = step;
    return true;
}

void TutorialController::TutorialToPrevious() {
    // A step injected over NONE has nothing to return to and stays.
    if (state.prevTutorial == TutorialStage::NONE) {
        return;
    }
    state.currentTutorial = state.prevTutorial;
    // Emptying the slot makes a second return do nothing.
    state.prevTutorial = TutorialStage::NONE;
    SetDirty();
}

void TutorialController::SetStep(TutorialStage step) {
    state.currentTutorial = step;
    SetDirty();
}

// For steps that must be stored right away; SetStep alone only marks the state as changed.
void TutorialController::SaveStep(TutorialStage step) {
    SetStep(step);
    SaveData();
}

// ---- load ----

void TutorialController::LoadTutorial() {
    // Runs first because it may change the step and flags that all the checks below read.
    GetPlayerBackOnTrack();
    if (state.currentTutorial > TutorialStage::PLAYING4 || state.completedDotTutorial ||
        state.completedSwitchTower || state.completededSTCUpgrade) {
        EnableCardCollection();
    }
    if (!state.hasUnlockedFreeGems) {
        if (IsFirstStage()) {
            const IPlayerController* player = gameController->playerController.context();
            // The wave is counted from one and the limit itself counts: with a waveUnlockShop of
            // 5, wave 5 already brings up the first gems.
            if (player != nullptr && player->WaveOneBased() >= GameSettings().waveUnlockShop) {
                if (IInfoScript* info = gameController->infoBox.context()) {
                    info->PushFirstGems();
                }
                // The first-gems page takes over this load, so no injected step is returned and no
                // step is resumed beneath it.
                return;
            }
        } else {
            // Past the first stage the page is skipped and the unlock is simply caught up on.
            SetUnlockedFreeGems();
            EnableCardCollection();
        }
    }
    // An injected hint is not resumed after a load; the step it covered is restored first, so that
    // ResumeStep sees the normal chain.
    if (IsInjected(state.currentTutorial)) {
        TutorialToPrevious();
    }
    ResumeStep();
}

// Restarts the saved step, or moves past it when it needs no replay. Steps without a branch here,
// such as the PLAYING ones, start nothing.
void TutorialController::ResumeStep() {
    using S = TutorialStage;
    const S step = state.currentTutorial;
    if (step == S::BUY) {
        StartFirstBuy();
    } else if (step == S::NEWMERGE1) {
        // Back one step, so the start passes its own guard.
        SetStep(S::BUY);
        StartMerge1();
    } else if (step == S::NEWMERGE2) {
        SetStep(S::NEWMERGE1);
        StartMerge2();
    } else if (step == S::NEWMERGE3) {
        SetStep(S::NEWMERGE2);
        StartMerge3();
    } else if (step == S::NEWPLACEMENT1) {
        StartPlacement1();
    } else if (step == S::BUY2) {
        StartBuy2();
    } else if (step == S::NEWMERGE4) {
        StartMerge4();
    } else if (step == S::NEWMERGE5) {
        StartMerge5();
    } else if (step == S::NEWMERGE6) {
        StartMerge6();
    } else if (step == S::NEWMERGE7) {
        StartMerge7();
    } else if (step == S::PLACEMENT2) {
        RetryNextFrame(&TutorialController::StartPlacement2);
    } else if (step == S::PLACEMENT3) {
        // Reaching PLACEMENT3 counts as having finished, so the flag is set and the result is
        // saved at once instead of showing the step again.
        state.completedDotTutorial = true;
        SaveStep(S::PLAYING4);
    } else if (IsBetween(S::ROULETTEUPGRADE1, S::ROULETTEUPGRADE3)) {
        // A chain broken off midway begins again: ROULETTEUPGRADE3 goes back to PLAYING4 and
        // starts over from its first step. The card switches below do the same from PLAYING7 and
        // PLAYING8.
        SetStep(S::PLAYING4);
        StartRouletteUpgrade1();
    } else if (IsBetween(S::BUYLOOTBOX1, S::BUYLOOTBOX2)) {
        StartBuyLootbox1();
    } else if (step == S::ROULETTEUPGRADE4) {
        SetStep(S::PLAYING5);
    } else if (IsOneOf(step, {S::OPENINGLOOTBOX1, S::BUYLOOTBOX3, S::WORLDMAP_Deprecated})) {
        SetStep(S::PLAYING6);
    } else if (IsBetween(S::ARMORBREAKING_SWITCH1, S::ARMORBREAKING_SWITCH5)) {
        SetStep(S::PLAYING7);
        CheckABSwitch();
    } else if (step == S::ARMORBREAKING_SWITCH6) {
        CompleteABSwitch();
    } else if (IsBetween(S::AA_TOWER_SWITCH1, S::AA_TOWER_SWITCH5)) {
        SetStep(S::PLAYING8);
        CheckAASwitch();
    } else if (step == S::AA_TOWER_SWITCH6) {
        CompleteAASwitch();
    }
}

// Repairs a step that lags behind the player's real progress. The order matters: the first block
// sets the flag the second one reads, and the third may then move the step further.
void TutorialController::GetPlayerBackOnTrack() {
    const int invasion = gameController ? gameController->invasionCurrent() : 0;
    if (!state.completedFirstSteps) {
        const IStageScript* stage = Stage();
        // An invasion, or a regular stage after the first, proves that the first steps are over.
        // Event stages prove nothing by their number.
        if (invasion > 0 || (stage != nullptr && !stage->IsEventStage() && stage->StageNumber() > 1)) {
            state.completedFirstSteps = true;
            SetDirty();
        }
    }
    if (state.completedFirstSteps && state.currentTutorial <= TutorialStage::NEWMERGE7) {
        // For example, NEWMERGE3 becomes PLAYING2 without an invasion and PLAYING3 from the first
        // invasion on.
        SetStep(invasion <= 0 ? TutorialStage::PLAYING2 : TutorialStage::PLAYING3);
    }
    if (state.currentTutorial < TutorialStage::PLAYING4 && state.completedDotTutorial) {
        state.completedFirstSteps = true;
        SetStep(TutorialStage::PLAYING4);
    }
}

void TutorialController::SetUnlockedFreeGems() {
    state.hasUnlockedFreeGems = true;
    SetDirty();
}

void TutorialController::SetTowerSpeedTutorialCompleted() {
    state.hasUsedTowerSpeedBonus = true;
    SetDirty();
}

void TutorialController::SkipAll() {
    // Nothing may point any more, nor start a step later.
    CancelInvoke();
    StopAllCoroutines();
    HideStageHand();
    ShowMergeHint(false);
    if (IStageScript* stage = Stage()) {
        stage->HideBuyTutorial();
    }
    if (UI_Tutorial* overlay = TutorialUI()) {
        overlay->EndAll();
    }
    SetBottomUITutorialTarget(nullptr);
    targetTowerPlacement.reset();
    // Cleared so that a late TutorialToPrevious cannot pull the player back from PLAYING9.
    state.prevTutorial = TutorialStage::NONE;
    state.completedFirstSteps = true;
    state.completedDotTutorial = true;
    state.completededSTCUpgrade = true;
    state.completedSwitchTower = true;
    state.completedArmorBreakingSwitch = true;
    state.completedAASwitch = true;
    state.hasUnlockedFreeGems = true;
    SaveStep(TutorialStage::PLAYING9);
    EnableCardCollection();
}

// ---- feature steps ----

bool TutorialController::CheckCardSwitchBlock(CardID selectedCard) {
    TutorialStage passingStep = TutorialStage::NONE;
    int passingCard = 0;
    if (IsCurrent(TutorialStage::AA_TOWER_SWITCH3)) {
        passingStep = TutorialStage::AA_TOWER_SWITCH3;
        passingCard = 115000;
    } else if (IsCurrent(TutorialStage::ARMORBREAKING_SWITCH3)) {
        passingStep = TutorialStage::ARMORBREAKING_SWITCH3;
        passingCard = 114000;
    } else {
        return false;
    }
    if (static_cast<int>(selectedCard) != passingCard) {
        return true;
    }
    if (passingStep == TutorialStage::AA_TOWER_SWITCH3) {
        EndAASwitch3();
    } else {
        EndABSwitch3();
    }
    return false;
}

bool TutorialController::EndStep(TutorialStage step) {
    // The next step is the enum value plus one, which fits only where the follower has the
    // neighbouring value; use EndStepTo for a jump.
    return EndStepTo(step, static_cast<TutorialStage>(static_cast<int>(step) + 1));
}

bool TutorialController::EndStepTo(TutorialStage step, TutorialStage next) {
    // A late or repeated call for a step that is no longer current changes nothing, and the false
    // result tells the caller not to go on.
    if (!IsCurrent(step)) {
        return false;
    }
    // The return of an injected chain stays as it is.
    SetBottomUITutorialTarget(nullptr);
    SetStep(next);
    return true;
}

void TutorialController::StartTrashcanTutorial() {
    // The injection stands last because it changes the state; it must not run when one of the
    // other tests already rules the hint out.
    if (IsTutorial() || IsCurrent(TutorialStage::TRASHCAN) || !TutorialInjectStep(TutorialStage::TRASHCAN)) {
        return;
    }
    IStageScript* stage = Stage();
    const ILevelManager* levelManager = gameController ? gameController->levelManager.context() : nullptr;
    const TowerSpotController* spots = stage != nullptr ? stage->spots.get() : nullptr;
    TrashScript* trash = spots != nullptr ? spots->spotTrash.get() : nullptr;
    // The last placed tower, or a stash tower of a lower level.
    TowerBase* target = levelManager != nullptr ? levelManager->lastTower.get() : nullptr;
    const TowerController* towers = Towers();
    if (TowerBase* lowest = towers != nullptr ? towers->GetLowestLevelTower(true) : nullptr;
        lowest != nullptr && (target == nullptr || lowest->data.level < target->data.level)) {
        target = lowest;
    }
    if (target == nullptr || trash == nullptr) {
        return;
    }
    engine::Debug::Log("using " + std::to_string(target->ID()) + " " + trash->gameObject().Name(), this);
    stage->ShowTutorialHand(target->transform(), trash->transform());
}

void TutorialController::EndTrashcanTutorial() {
    // Keeps the stage hand of another step from being hidden.
    if (!IsCurrent(TutorialStage::TRASHCAN)) {
        return;
    }
    HideStageHand();
    TutorialToPrevious();
}

// ---- the boss-retry hint ----

void TutorialController::CheckBossRetry() {
    const auto& settings = GameSettings().tutorials;
    const IStageScript* stage = Stage();
    // Hints stop once enough of them have been ended, and they make sense only while the stage
    // repeats its wave.
    if (state.hasRetriedBoss >= settings.bossRetryRemindCount || stage == nullptr ||
        !stage->state.repeatCurrentWave) {
        return;
    }
    ITopUI* top = gameController ? gameController->TopBar() : nullptr;
    if (top != nullptr && top->IsBossFightEasy()) {
        ++state.retryBossWaveCounter;
    }
    // The first hint comes at once; each later one waits for enough easy repeated waves.
    if (state.hasRetriedBoss > 0 && state.retryBossWaveCounter < settings.bossRetryRemindInterval) {
        return;
    }
    // Reset before the injection, so a refused later hint also waits for a full interval again.
    state.retryBossWaveCounter = 0;
    SetDirty();
    if (!TutorialInjectStep(TutorialStage::BOSS_RETRY)) {
        return;
    }
    UI_Tutorial* overlay = TutorialUI();
    if (overlay != nullptr && top != nullptr && top->tutorialBossRetry) {
        overlay->SetText(settings.textBossRetry);
        overlay->BeginFocusCircle(*top->tutorialBossRetry, BossRetryFocusSize, true);
    }
}

void TutorialController::EndBossRetry() {
    // Only the hint that shows counts: a later fight-boss request must not use up the next hint.
    if (currentInjectedTutorial != TutorialStage::BOSS_RETRY || !IsCurrent(TutorialStage::BOSS_RETRY)) {
        return;
    }
    // Counted when the hint ends, so an injection that was refused uses up none of the allowed
    // hints.
    ++state.hasRetriedBoss;
    state.retryBossWaveCounter = 0;
    TutorialToPrevious();
    if (UI_Tutorial* overlay = TutorialUI()) {
        overlay->EndAll();
    }
}

void TutorialController::ResetCollectionHandTarget() const {
    IInfoScript* info = gameController ? gameController->infoBox.context() : nullptr;
    if (ICollectionUIController* collection = info != nullptr ? info->collectionTutorial() : nullptr) {
        collection->ResetTutorialHandTarget(false);
    }
}

void TutorialController::StartTowerBoost1() {
    // With hyper mode already running there is nothing left to teach, so the whole boost tutorial
    // is marked as completed.
    if (gameController && gameController->IsHyperModeActive()) {
        SetTowerSpeedTutorialCompleted();
        return;
    }
    if (!TutorialInjectStep(TutorialStage::TOWERBOOST1)) {
        return;
    }
    StartCoroutine(_PointAtTowerBoost());
}

engine::Routine TutorialController::_PointAtTowerBoost() {
    // The button can only be pointed at once the info box is closed. The step may end during this
    // wait, hence the new test afterwards, which also keeps the launch from being logged for
    // nothing.
    co_await engine::WaitUntil([this] {
        return !gameController || !gameController->infoBox || !gameController->infoBox->IsVisible();
    });
    if (!IsCurrent(TutorialStage::TOWERBOOST1)) {
        co_return;
    }
    Analytics::LogFtueRVTutorialLaunched();
    const IBonusUIController* bar = gameController->BonusBar();
    if (engine::Transform* button = bar != nullptr ? bar->TowerSpeedButtonTarget() : nullptr) {
        SetBottomUITutorialTarget(button);
    }
}

void TutorialController::EndTowerBoost1(IBonusOverviewScript* page) {
    if (!IsCurrent(TutorialStage::TOWERBOOST1)) {
        return;
    }
    // Must come before StartTowerBoost2: injected steps do not stack, so the second one would be
    // refused while the first is still current. Each boost step returns to the normal chain before
    // the next is injected.
    TutorialToPrevious();
    SetBottomUITutorialTarget(nullptr);
    StartTowerBoost2(page);
}

void TutorialController::StartTowerBoost2(IBonusOverviewScript* page) {
    if (!TutorialInjectStep(TutorialStage::TOWERBOOST2)) {
        return;
    }
    if (page != nullptr) {
        page->FTUEPointToAccept();
    }
}

void TutorialController::EndTowerBoost2(IBonusOverviewScript* page) {
    if (!IsCurrent(TutorialStage::TOWERBOOST2)) {
        return;
    }
    TutorialToPrevious();
    // The tutorial counts as completed here already; the third step only points at the close
    // button, and missing it costs nothing.
    SetTowerSpeedTutorialCompleted();
    if (page == nullptr) {
        return;
    }
    page->FTUEPointerHide();
    engine::Ref<IBonusOverviewScript> kept(page);
    // Runs on the page and not on this controller. The kept reference is tested again after the
    // delay, since the page may be gone by then.
    page->StartCoroutine(_StartTowerBoost3Later(kept));
}

engine::Routine TutorialController::_StartTowerBoost3Later(engine::Ref<IBonusOverviewScript> page) {
    co_await engine::WaitForSeconds(TowerBoost3Delay);
    if (page) {
        StartTowerBoost3(page.get());
    }
}

void TutorialController::StartTowerBoost3(IBonusOverviewScript* page) {
    if (!TutorialInjectStep(TutorialStage::TOWERBOOST3)) {
        return;
    }
    if (page != nullptr) {
        page->FTUEPointToClose(TowerBoost3Delay);
    }
}

void TutorialController::EndTowerBoost3() {
    // The page can also close outside the tutorial, and then no step may be returned.
    if (IsCurrent(TutorialStage::TOWERBOOST3)) {
        TutorialToPrevious();
    }
}

// A null target means stop pointing, which lets the methods that end a step clear the bar with the
// same call. Focus and hand are each optional.
void TutorialController::SetBottomUITutorialTarget(engine::Transform* target) const {
    IBottomGUIController* bottomGUI = BottomGUI();
    if (bottomGUI == nullptr) {
        return;
    }
    if (target == nullptr) {
        HideBottomUITutorial();
        return;
    }
    bottomGUI->SetTutorialTarget(target);
    if (bottomGUI->tutorialFocus) {
        // Restarts the fade from transparent, so a change of target fades in anew.
        bottomGUI->tutorialFocus->ShowFocus();
    }
    if (bottomGUI->tutorialHand) {
        bottomGUI->tutorialHand->gameObject().SetActive(true);
    }
}

void TutorialController::HideBottomUITutorial() const {
    IBottomGUIController* bottomGUI = BottomGUI();
    if (bottomGUI == nullptr) {
        return;
    }
    // Releases the target along with hiding the focus and hand, so the bar does not keep pointing
    // at a control of an ended step.
    bottomGUI->RemoveTutorialTarget();
    if (bottomGUI->tutorialFocus) {
        bottomGUI->tutorialFocus->HideFocus();
    }
    if (bottomGUI->tutorialHand) {
        bottomGUI->tutorialHand->gameObject().SetActive(false);
    }
}

} // namespace vyr
