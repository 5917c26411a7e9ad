/*
 * Leads the player through buying, merging and placing towers on the first stage. A start method
 * looks up the stage and its towers, saves its step and shows a hint. The matching end method acts
 * while that step is current, then goes on by a direct call, by an invoke by name after a delay,
 * or by entering a PLAYING step that waits for the game. state.currentTutorial is therefore the
 * guard that makes stale calls fall through, and targetTowerPlacement holds the tower the hand
 * starts from until a placement or the last merge resets it.
 */
#include "game/ArtSettings.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/IBottomGUIController.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IInfoScript.h"
#include "game/ILevelManager.h"
#include "game/IStageScript.h"
#include "services/Analytics.h"
#include "towers/TowerBase.h"
#include "towers/TowerController.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "tutorial/FocusScript.h"
#include "tutorial/TutorialController.h"

#include <algorithm>
#include <string>

namespace vyr {

namespace {

constexpr const char* TowerLocation1 = "TowerLocation1";
constexpr const char* TowerLocation2 = "TowerLocation2";

// A tower merging into another is about to vanish, and the one it merges into is about to level up:
// neither is a tower of its level that a lesson can point at or count.
bool IsStanding(const TowerBase& tower) {
    return !tower.isMerging && !tower.isMergingInto;
}

// Null entries and towers in the middle of a merge are left out: with four level 1 towers of which
// one is merging into another, the result is 2.
int CountOfLevel(const TowerController& towers, int level) {
    const auto active = towers.ActiveTowers();
    return static_cast<int>(
        std::count_if(active.begin(), active.end(), [level](const engine::Ref<TowerBase>& t) {
            return t && IsStanding(*t) && t->Level() == level;
        }));
}

// The first standing tower of that level in activation order, other than `other`.
TowerBase* FindStanding(const TowerController& towers, int level, const TowerBase* other = nullptr) {
    for (const engine::Ref<TowerBase>& tower : towers.ActiveTowers()) {
        if (tower && tower.get() != other && IsStanding(*tower) && tower->Level() == level) {
            return tower.get();
        }
    }
    return nullptr;
}

// A spot of the unlock order is open already.
bool HasUnlockedLocation(const TowerSpotController& spots) {
    return std::any_of(spots.spotsUnlock.begin(), spots.spotsUnlock.end(),
                       [](const engine::Ref<TowerLocationScript>& spot) { return spot && spot->isUnlocked; });
}

} // namespace

// ---- what the steps point with ----

IStageScript* TutorialController::Stage() const {
    return gameController ? gameController->stageActive.context() : nullptr;
}

// Null both when no stage is active and when a later stage is, so one test in a start method keeps
// the whole lesson off every other stage.
IStageScript* TutorialController::FirstStage() const {
    IStageScript* stage = Stage();
    return stage != nullptr && stage->IsFirstStage() ? stage : nullptr;
}

TowerController* TutorialController::Towers() const {
    const ILevelManager* levelManager = gameController ? gameController->levelManager.context() : nullptr;
    return levelManager != nullptr ? levelManager->towers.get() : nullptr;
}

IBottomGUIController* TutorialController::BottomGUI() const {
    const IInGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    return menu != nullptr ? menu->bottomGUI.context() : nullptr;
}

void TutorialController::EnableCardCollection() const {
    if (IBottomGUIController* bottomGUI = BottomGUI()) {
        bottomGUI->EnableCardCollection();
    }
}

void TutorialController::ShowMergeHint(bool shown) const {
    const IInGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    if (menu != nullptr && menu->tutorialMergeInfo) {
        menu->tutorialMergeInfo->SetActive(shown);
    }
}

void TutorialController::ShowStageHand(engine::Transform& from, engine::Transform& to) const {
    if (IStageScript* stage = Stage()) {
        stage->ShowTutorialHand(from, to);
    }
}

void TutorialController::HideStageHand() const {
    if (IStageScript* stage = Stage()) {
        stage->HideTutorialHand();
    }
}

// ---- waiting ----

void TutorialController::RegisterDelayedStart(const char* name, TutorialStage expected,
                                              void (TutorialController::*start)()) {
    // A step injected meanwhile, or a main line that moved on, keeps its step.
    RegisterInvokable(name, [this, expected, start] {
        if (IsCurrent(expected)) {
            (this->*start)();
        }
    });
}

// The step current at this moment is captured as the expected one, so a retry is dropped if the
// tutorial moves on within the frame. On an inactive object nothing is scheduled.
void TutorialController::RetryNextFrame(void (TutorialController::*operation)()) {
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_DelayedCall(operation, state.currentTutorial));
    }
}

engine::Routine TutorialController::_DelayedCall(void (TutorialController::*operation)(),
                                                 TutorialStage expected) {
    // The wait also breaks the recursion: a start method that retried at once would meet the same
    // towers and call itself without end.
    co_await engine::NextFrame{};
    if (IsCurrent(expected)) {
        (this->*operation)();
    }
}

// ---- buying ----

void TutorialController::StartBuyStep(TutorialStage step) {
    IStageScript* stage = FirstStage();
    if (stage == nullptr) {
        return;
    }
    SaveStep(step);
    stage->ShowBuyTutorial();
}

// Returns -1 when the step is not current, which callers must tell apart from 0, a valid count
// that means no standing level 1 tower was found.
int TutorialController::EndBuyStep(TutorialStage step) const {
    if (!IsCurrent(step)) {
        return -1;
    }
    if (IStageScript* stage = Stage()) {
        stage->HideBuyTutorial();
    }
    const TowerController* towers = Towers();
    return towers != nullptr ? CountOfLevel(*towers, 1) : 0;
}

void TutorialController::StartFirstBuy() {
    StartBuyStep(TutorialStage::BUY);
}

void TutorialController::EndFirstBuy() {
    const int level1 = EndBuyStep(TutorialStage::BUY);
    // Four level 1 towers need the full chain: two merges give two level 2 towers, and NEWMERGE3
    // turns those into the level 3 tower that StartPlacement1 looks for. Any other count, 0
    // included, enters at the second merge, and -1 does nothing.
    if (level1 == 4) {
        StartMerge1();
    } else if (level1 >= 0) {
        StartMerge2();
    }
}

void TutorialController::StartBuy2() {
    StartBuyStep(TutorialStage::BUY2);
}

void TutorialController::EndBuy2() {
    // Any other count waits for the next purchase.
    const int level1 = EndBuyStep(TutorialStage::BUY2);
    // Two level 1 towers skip NEWMERGE4 and enter where only one level 1 pair is left. With four,
    // NEWMERGE4 and NEWMERGE5 make two level 2 towers, NEWMERGE6 makes a level 3 one, and
    // NEWMERGE7 needs a second level 3 tower beside it.
    if (level1 == 2) {
        StartMerge5();
    } else if (level1 == 4) {
        StartMerge4();
    }
}

// ---- merging ----

bool TutorialController::PointAtMerge(int level, TutorialStage step, HandDirection direction,
                                      bool stepWithoutPair) {
    const TowerController* towers = Towers();
    TowerBase* first = towers != nullptr ? FindStanding(*towers, level) : nullptr;
    // False means that no tower of this level stands yet, the one case StartMergeOf retries. A
    // single tower without a partner still returns true and shows the hint, but no hand.
    if (first == nullptr) {
        return false;
    }
    TowerBase* second = FindStanding(*towers, level, first);
    if (second != nullptr) {
        // The direction only swaps the ends of the gesture. The pair stays the first two standing
        // towers of the level, and the one the hand leaves from becomes the placement target.
        TowerBase& from = direction == HandDirection::FirstToSecond ? *first : *second;
        TowerBase& to = direction == HandDirection::FirstToSecond ? *second : *first;
        targetTowerPlacement = from;
        SaveStep(step);
        ShowStageHand(from.transform(), to.transform());
    } else if (stepWithoutPair) {
        // Saving the step without a pair lets the matching end method accept a later merge, as its
        // guard compares against the current step. StartMerge1 asks for this.
        SaveStep(step);
    }
    ShowMergeHint(true);
    return true;
}

void TutorialController::StartMergeOf(int level, TutorialStage step, void (TutorialController::*self)(),
                                      HandDirection direction, bool stepWithoutPair) {
    if (FirstStage() == nullptr) {
        return;
    }
    // The retry re-enters through the public start method of the step, so the guards there are
    // tested again before the towers are searched.
    if (!PointAtMerge(level, step, direction, stepWithoutPair)) {
        RetryNextFrame(self);
    }
}

void TutorialController::StartMerge1() {
    // This compares enum order, not equality, so the order in which TutorialStage is declared
    // matters: BUY must not come after MERGE, or EndFirstBuy could not get past this line.
    if (state.currentTutorial > TutorialStage::MERGE) {
        return;
    }
    StartMergeOf(1, TutorialStage::NEWMERGE1, &TutorialController::StartMerge1, HandDirection::FirstToSecond,
                 true);
}

void TutorialController::StartMerge2() {
    // A repeated call leaves a running step alone. A search that found no tower has not saved the
    // step, so its retry still passes this test.
    if (!IsCurrent(TutorialStage::NEWMERGE2)) {
        StartMergeOf(1, TutorialStage::NEWMERGE2, &TutorialController::StartMerge2);
    }
}

void TutorialController::StartMerge3() {
    if (!IsCurrent(TutorialStage::NEWMERGE3)) {
        StartMergeOf(2, TutorialStage::NEWMERGE3, &TutorialController::StartMerge3);
    }
}

void TutorialController::StartMerge4() {
    StartMergeOf(1, TutorialStage::NEWMERGE4, &TutorialController::StartMerge4);
}

void TutorialController::StartMerge5() {
    StartMergeOf(1, TutorialStage::NEWMERGE5, &TutorialController::StartMerge5);
}

void TutorialController::StartMerge6() {
    StartMergeOf(2, TutorialStage::NEWMERGE6, &TutorialController::StartMerge6);
}

void TutorialController::StartMerge7() {
    StartMergeOf(3, TutorialStage::NEWMERGE7, &TutorialController::StartMerge7, HandDirection::SecondToFirst);
}

void TutorialController::EndMergeThen(TutorialStage step, const char* next) {
    if (!IsCurrent(step)) {
        return;
    }
    // The hand of the second first-lesson merge stays up until the next step moves it.
    if (step != TutorialStage::NEWMERGE2) {
        HideStageHand();
    }
    // The next step waits for the merge animation, because towers still merging are not found by
    // FindStanding. The finished step stays current meanwhile, and a start registered through
    // RegisterDelayedStart compares it with the step it expects. The name passed must match the
    // registered one exactly.
    Invoke(next, gameController ? ArtSettings().timeMergeAnimation : 0.0f);
}

void TutorialController::EndMerge1() {
    EndMergeThen(TutorialStage::NEWMERGE1, "StartMerge2");
}

void TutorialController::EndMerge2() {
    EndMergeThen(TutorialStage::NEWMERGE2, "StartMerge3");
}

void TutorialController::EndMerge3() {
    // EndMergeThen repeats this test, but it comes too late for the two calls below: without the
    // check here, a stale call would hide the hint and log the event.
    if (!IsCurrent(TutorialStage::NEWMERGE3)) {
        return;
    }
    ShowMergeHint(false);
    Analytics::LogFtueMergeFirst(true);
    EndMergeThen(TutorialStage::NEWMERGE3, "StartPlacement1");
}

void TutorialController::EndMerge4() {
    EndMergeThen(TutorialStage::NEWMERGE4, "StartMerge5");
}

void TutorialController::EndMerge5() {
    EndMergeThen(TutorialStage::NEWMERGE5, "StartMerge6");
}

void TutorialController::EndMerge6() {
    EndMergeThen(TutorialStage::NEWMERGE6, "StartMerge7");
}

void TutorialController::EndMerge7() {
    // The last merge schedules nothing. It leaves the lesson in PLAYING2, the step CheckPlacement2
    // waits for, and saves once after both the flag and the step are set.
    if (!IsCurrent(TutorialStage::NEWMERGE7)) {
        return;
    }
    ShowMergeHint(false);
    HideStageHand();
    targetTowerPlacement.reset();
    state.completedFirstSteps = true;
    SetStep(TutorialStage::PLAYING2);
    Analytics::LogFtueMergeSecond(true);
    SaveData();
}

void TutorialController::OnTowerMerged() {
    using S = TutorialStage;
    // The step is read once per merge, so one merge ends at most one step even if the end method
    // changes the current one. Merges during other steps are ignored.
    switch (state.currentTutorial) {
    case S::NEWMERGE1:
        EndMerge1();
        break;
    case S::NEWMERGE2:
        EndMerge2();
        break;
    case S::NEWMERGE3:
        EndMerge3();
        break;
    case S::NEWMERGE4:
        EndMerge4();
        break;
    case S::NEWMERGE5:
        EndMerge5();
        break;
    case S::NEWMERGE6:
        EndMerge6();
        break;
    case S::NEWMERGE7:
        EndMerge7();
        break;
    default:
        break;
    }
}

// ---- placing ----

void TutorialController::StartPlacement1() {
    IStageScript* stage = FirstStage();
    if (stage == nullptr) {
        return;
    }
    const TowerController* towers = Towers();
    TowerBase* tower = towers != nullptr ? FindStanding(*towers, 3) : nullptr;
    if (tower == nullptr) {
        RetryNextFrame(&TutorialController::StartPlacement1);
        return;
    }
    SetStep(TutorialStage::NEWPLACEMENT1);
    // A spot is opened only if none in the unlock order is open, so running this step again does
    // not open a second one.
    if (stage->spots && !HasUnlockedLocation(*stage->spots)) {
        stage->spots->UnlockNextLocation(false);
    }
    SaveData();
    ShowMergeHint(false);
    TowerLocationScript* location = stage->spots ? stage->spots->GetSpot(TowerLocation2) : nullptr;
    // If the spot is missing, the step is still current and saved; only the target and the hand
    // are left out.
    if (location != nullptr) {
        targetTowerPlacement = *tower;
        ShowStageHand(tower->transform(), location->transform());
    }
}

void TutorialController::EndPlacement1() {
    if (!IsCurrent(TutorialStage::NEWPLACEMENT1)) {
        return;
    }
    HideStageHand();
    targetTowerPlacement.reset();
    SaveStep(TutorialStage::PLAYING1);
}

// Returns true while the wave is held for the location unlock. The next wave is the one looked up:
// with Wave() at 4, the balance is asked what wave 5 unlocks. Once StartPlacement2 has saved
// PLACEMENT2, the first test fails and the hold ends.
bool TutorialController::CheckPlacement2() {
    if (!IsCurrent(TutorialStage::PLAYING2) || !gameController) {
        return false;
    }
    const IStageScript* stage = Stage();
    const GameBalance* balance = GameSettings().gameBalanceUsed;
    if (stage == nullptr || balance == nullptr ||
        balance->waves.GetUnlock(gameController->CurrentNormalStageNumber(), stage->Wave() + 1) !=
            UnlockType::LOCATION) {
        return false;
    }
    // Asked every frame of the hold: the popup is requested once, not once a frame.
    if (!unlockInfoRequested) {
        unlockInfoRequested = true;
        if (IInfoScript* info = gameController->infoBox.context()) {
            info->PushUnlockInfo(UnlockType::LOCATION);
        }
    }
    // Unlike the popup, this state is requested on each call for as long as the hold lasts.
    if (ILevelManager* levelManager = gameController->levelManager.context()) {
        levelManager->ChangeState(ILevelManager::LevelState::SucceededWave);
    }
    return true;
}

void TutorialController::HandleUnlockedTutorials() {
    unlockInfoRequested = false;
    StartPlacement2();
}

void TutorialController::StartPlacement2() {
    // PLACEMENT2 itself is accepted too, so a call while that step is already current points the
    // hand again.
    if (!(IsCurrent(TutorialStage::PLAYING2) || IsCurrent(TutorialStage::PLACEMENT2))) {
        return;
    }
    IStageScript* stage = FirstStage();
    if (stage == nullptr) {
        return;
    }
    TowerLocationScript* location = stage->spots ? stage->spots->GetSpot(TowerLocation1) : nullptr;
    const TowerController* towers = Towers();
    TowerBase* tower = towers != nullptr ? towers->GetHighestLevelTower() : nullptr;
    if (location == nullptr || tower == nullptr) {
        RetryNextFrame(&TutorialController::StartPlacement2);
        return;
    }
    SaveStep(TutorialStage::PLACEMENT2);
    targetTowerPlacement = *tower;
    ShowStageHand(tower->transform(), location->transform());
}

void TutorialController::EndPlacement2() {
    if (!IsCurrent(TutorialStage::PLACEMENT2)) {
        return;
    }
    HideStageHand();
    targetTowerPlacement.reset();
    // Setting this flag here also makes StartDOTPlacement return early from now on; both lessons
    // point at the same spot.
    state.completedDotTutorial = true;
    SaveStep(TutorialStage::PLAYING3);
}

void TutorialController::StartDOTPlacement() {
    IStageScript* stage = FirstStage();
    const TowerController* towers = Towers();
    // The current step is not checked here, so the caller decides when this lesson begins. Missing
    // towers end the attempt without a retry.
    if (stage == nullptr || state.completedDotTutorial || towers == nullptr) {
        return;
    }
    TowerBase* tower = towers->GetLatestTower();
    if (tower == nullptr) {
        return;
    }
    targetTowerPlacement = *tower;
    SaveStep(TutorialStage::PLACEMENT3);
    if (TowerLocationScript* location = stage->spots ? stage->spots->GetSpot(TowerLocation1) : nullptr) {
        ShowStageHand(tower->transform(), location->transform());
    }
    if (FocusScript* focus = stage->FocusGreenTower()) {
        focus->ShowFocus();
    }
}

void TutorialController::EndDOTPlacement() {
    if (!IsCurrent(TutorialStage::PLACEMENT3)) {
        return;
    }
    state.completedDotTutorial = true;
    HideStageHand();
    targetTowerPlacement.reset();
    SaveStep(TutorialStage::PLAYING4);
    // The focus outlasts the hand by one second. HideGreenTowerFocus then looks the stage up
    // again, since the active one may be gone by that time.
    Invoke("HideGreenTowerFocus", 1.0f);
}

void TutorialController::HideGreenTowerFocus() {
    const IStageScript* stage = Stage();
    if (FocusScript* focus = stage != nullptr ? stage->FocusGreenTower() : nullptr) {
        focus->gameObject().SetActive(false);
    }
}

} // namespace vyr
