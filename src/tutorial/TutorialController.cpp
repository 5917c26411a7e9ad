#include "tutorial/TutorialController.h"

#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoScript.h"
#include "app/UIController.h"
#include "battle/FirstStageScript.h"
#include "battle/LevelManagerScript.h"
#include "battle/StageScript.h"
#include "cards/CardID.h"
#include "cards/CollectionUIController.h"
#include "towers/StashUIController.h"
#include "towers/TowerBase.h"
#include "towers/TowerLocationScript.h"
#include "towers/TowerSpotController.h"
#include "towers/TrashScript.h"

#include <algorithm>
#include <initializer_list>

namespace vyr {

namespace {

bool IsOneOf(TutorialStage step, std::initializer_list<TutorialStage> steps) {
    return std::find(steps.begin(), steps.end(), step) != steps.end();
}

} // namespace

bool TutorialController::LoadData() {
    stateDirty = false;
    const bool created = LoadTutorialState(Preferences(), SaveGame(), state);
    if (created) {
        SetDirty();
    }
    SaveData();
    return created;
}

bool TutorialController::LoadTutorialState(const ISaveController& saveGame, const ISaveController& secureSave,
                                           TutorialState& state) {
    if (secureSave.HasKey(SAVE_TutorialState)) {
        if (std::optional<TutorialState> stored = secureSave.GetObject<TutorialState>(SAVE_TutorialState)) {
            state = std::move(*stored);
            return false;
        }
        state = TutorialState{};
        return true;
    }
    state = TutorialState{};
    if (state.ImportOldData(secureSave)) {
        return true;
    }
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

bool TutorialController::IsTutorial() const {
    using S = TutorialStage;
    return !IsOneOf(state.currentTutorial,
                    {S::NONE, S::PLAYING1, S::PLAYING2, S::PLAYING3, S::PLAYING4, S::PLAYING5, S::PLAYING6,
                     S::PLAYING7, S::PLAYING8, S::PLAYING9, S::COMPLETED});
}

bool TutorialController::IsBetween(TutorialStage first, TutorialStage last) const {
    return first <= state.currentTutorial && state.currentTutorial <= last;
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
    return IsTowerBoostTutorial() || IsPointingToCollection() || IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockCollectionOpening() const {
    return IsTowerBoostTutorial() || IsPointingToShop() || IsCurrent(TutorialStage::TRASHCAN);
}

bool TutorialController::BlockUIBackButton() const {
    return IsInOverlayTutorial() || IsBetween(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE4);
}

bool TutorialController::BlockQuitDialog() const {
    return IsInOverlayTutorial() || IsPointingToCollection() || IsPointingToShop() ||
           IsBetween(TutorialStage::STCUPGRADE1, TutorialStage::STCUPGRADE4);
}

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
    EndStep(passingStep);
    return false;
}

bool TutorialController::EndStep(TutorialStage step) {
    return EndStepTo(step, static_cast<TutorialStage>(static_cast<int>(step) + 1));
}

bool TutorialController::EndStepTo(TutorialStage step, TutorialStage next) {
    if (!IsCurrent(step)) {
        return false;
    }
    SetBottomUITutorialTarget(nullptr);
    state.prevTutorial = state.currentTutorial;
    state.currentTutorial = next;
    SetDirty();
    return true;
}

void TutorialController::StartTrashcanTutorial() {
    if (IsTutorial() || IsCurrent(TutorialStage::TRASHCAN)) {
        return;
    }
    state.prevTutorial = state.currentTutorial;
    state.currentTutorial = TutorialStage::TRASHCAN;
    SetDirty();
    StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    const LevelManagerScript* levelManager = gameController ? gameController->levelManager.get() : nullptr;
    const StashUIController* stash = levelManager != nullptr ? levelManager->stashUI.get() : nullptr;
    if (stage == nullptr || !stage->spots || stash == nullptr || !stash->trashcan) {
        return;
    }
    TowerBase* lowest = nullptr;
    for (const engine::Ref<TowerLocationScript>& spot : stage->spots->unlockedSpotsAll) {
        TowerBase* tower = spot ? spot->CurrentTower.get() : nullptr;
        if (tower != nullptr && (lowest == nullptr || tower->data.level < lowest->data.level)) {
            lowest = tower;
        }
    }
    if (lowest != nullptr) {
        stage->ShowTutorialHand(lowest->transform(), stash->trashcan->transform());
    }
}

void TutorialController::EndTrashcanTutorial() {
    if (!IsCurrent(TutorialStage::TRASHCAN)) {
        return;
    }
    if (StageScript* stage = gameController ? gameController->stageActive.get() : nullptr) {
        stage->HideTutorialHand();
    }
    state.currentTutorial = state.prevTutorial;
    SetDirty();
}

bool TutorialController::IsInTutorial(std::initializer_list<TutorialStage> steps) const {
    return IsOneOf(state.currentTutorial, steps);
}

bool TutorialController::BlockCollectionClose() const {
    return IsInTutorial({TutorialStage::ROULETTEUPGRADE2, TutorialStage::STCUPGRADE3,
                         TutorialStage::SWITCHTOWER3, TutorialStage::ARMORBREAKING_SWITCH3,
                         TutorialStage::AA_TOWER_SWITCH3});
}

bool TutorialController::IsCardSwitchTutorialBlocking() const {
    return IsInTutorial({TutorialStage::ARMORBREAKING_SWITCH5, TutorialStage::AA_TOWER_SWITCH5});
}

void TutorialController::ResetCollectionHandTarget() const {
    InfoScript* info = gameController ? gameController->infoBox.get() : nullptr;
    if (CollectionUIController* collection = info != nullptr ? info->collectionUI() : nullptr) {
        collection->ResetTutorialHandTarget(false);
    }
}

void TutorialController::EndRouletteUpgrade2() {
    if (EndStep(TutorialStage::ROULETTEUPGRADE2)) {
        ResetCollectionHandTarget();
    }
}
void TutorialController::EndRouletteUpgrade3() {
    EndStep(TutorialStage::ROULETTEUPGRADE3);
}
void TutorialController::EndRouletteUpgrade4() {
    EndStepTo(TutorialStage::ROULETTEUPGRADE4, TutorialStage::PLAYING5);
}
void TutorialController::EndSTCUpgrade3() {
    if (EndStep(TutorialStage::STCUPGRADE3)) {
        ResetCollectionHandTarget();
    }
}
void TutorialController::EndSTCUpgrade4() {
    EndStep(TutorialStage::STCUPGRADE4);
}
void TutorialController::EndSTCUpgrade5() {
    EndStep(TutorialStage::STCUPGRADE5);
}
void TutorialController::EndSTCUpgrade6() {
    EndStepTo(TutorialStage::STCUPGRADE6, TutorialStage::PLAYING6);
}
void TutorialController::EndSwitchTower3() {
    if (EndStep(TutorialStage::SWITCHTOWER3)) {
        ResetCollectionHandTarget();
    }
}
void TutorialController::EndSwitchTower4() {
    EndStep(TutorialStage::SWITCHTOWER4);
}
void TutorialController::EndSwitchTower5() {
    // Back to the step the switch tutorial interrupted.
    const TutorialStage interrupted = state.prevTutorial;
    EndStepTo(TutorialStage::SWITCHTOWER5, interrupted);
}
void TutorialController::EndABSwitch6() {
    EndStepTo(TutorialStage::ARMORBREAKING_SWITCH6, TutorialStage::PLAYING8);
}
void TutorialController::EndAASwitch6() {
    EndStepTo(TutorialStage::AA_TOWER_SWITCH6, TutorialStage::PLAYING9);
}
void TutorialController::OnSwitchCardUIOpen() {
    EndStep(TutorialStage::AA_TOWER_SWITCH4);
    EndStep(TutorialStage::ARMORBREAKING_SWITCH4);
}
void TutorialController::OnSwitchCardUISwapped() {
    EndStep(TutorialStage::AA_TOWER_SWITCH5);
    EndStep(TutorialStage::ARMORBREAKING_SWITCH5);
}

void TutorialController::EndBuyLootbox1() {
    EndStep(TutorialStage::BUYLOOTBOX1);
}

void TutorialController::StartBuyLootbox3() {
    const StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    if (stage == nullptr || stage->StageNumber() != 1 || !IsCurrent(TutorialStage::OPENINGLOOTBOX1)) {
        return;
    }
    EndStep(TutorialStage::OPENINGLOOTBOX1);
    SaveData();
    EndStep(TutorialStage::BUYLOOTBOX3);
    SaveData();
}

void TutorialController::EndRouletteUpgrade1() {
    EndStep(TutorialStage::ROULETTEUPGRADE1);
}

void TutorialController::EndABSwitch2() {
    EndStep(TutorialStage::ARMORBREAKING_SWITCH2);
}

void TutorialController::EndAASwitch2() {
    EndStep(TutorialStage::AA_TOWER_SWITCH2);
}

void TutorialController::EndSTCUpgrade2() {
    EndStep(TutorialStage::STCUPGRADE2);
}

void TutorialController::EndFirstBuy() {
    EndStep(TutorialStage::BUY);
}

void TutorialController::EndBuy2() {
    EndStep(TutorialStage::BUY2);
}

void TutorialController::EndSwitchTower2() {
    if (EndStep(TutorialStage::SWITCHTOWER2)) {
        if (BottomGUIController* bottomGUI = BottomGUI()) {
            bottomGUI->EnableCardCollection();
        }
    }
}

void TutorialController::EndTowerBoost2(TowerBonusOverview* page) {
    // The page's own gift visual comes with the boost overview.
    static_cast<void>(page);
    EndStep(TutorialStage::TOWERBOOST2);
}

void TutorialController::SetBottomUITutorialTarget(engine::Transform* target) const {
    if (BottomGUIController* bottomGUI = BottomGUI()) {
        bottomGUI->SetTutorialTarget(target);
    }
}

BottomGUIController* TutorialController::BottomGUI() const {
    const InGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    return menu != nullptr ? menu->bottomGUI.get() : nullptr;
}

void TutorialController::SetTowerSpeedTutorialCompleted() {
    state.hasUsedTowerSpeedBonus = true;
    SetDirty();
}

void TutorialController::StartStep(TutorialStage step) {
    state.prevTutorial = state.currentTutorial;
    state.currentTutorial = step;
    SetDirty();
}

void TutorialController::HideStageHand() const {
    if (StageScript* stage = gameController ? gameController->stageActive.get() : nullptr) {
        stage->HideTutorialHand();
    }
}

bool TutorialController::AreAllUIWindowsClosed() const {
    const InfoScript* info = gameController ? gameController->infoBox.get() : nullptr;
    return info == nullptr || !info->infoStack;
}

void TutorialController::EndPlacement1() {
    if (EndStepTo(TutorialStage::NEWPLACEMENT1, TutorialStage::PLAYING1)) {
        HideStageHand();
    }
}

void TutorialController::EndPlacement2() {
    if (EndStepTo(TutorialStage::PLACEMENT2, TutorialStage::PLAYING3)) {
        HideStageHand();
    }
}

void TutorialController::StartBuy2() {
    StartStep(TutorialStage::BUY2);
    if (auto* stage =
            gameController ? dynamic_cast<FirstStageScript*>(gameController->stageActive.get()) : nullptr) {
        stage->ShowBuyTutorial();
    }
}

void TutorialController::StartRouletteUpgrade1() {
    if (!AreAllUIWindowsClosed()) {
        return;
    }
    StartStep(TutorialStage::ROULETTEUPGRADE1);
    if (BottomGUIController* bottomGUI = BottomGUI()) {
        bottomGUI->EnableCardCollection();
    }
}

void TutorialController::StartSwitchTower2() {
    StartStep(TutorialStage::SWITCHTOWER2);
    state.completedSwitchTower = true;
}

} // namespace vyr
