// Every call of the game controller into the screens: the opener, the popup stack, the UI controller,
// the in-game menu and the bars. Each is safe while the scene holds no such screen.
#include "app/FoldOutMenuUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoScript.h"
#include "app/QuitConfirmationUI.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/LevelManagerScript.h"
#include "economy/PremiumCurrencyController.h"
#include "economy/Purchaser.h"
#include "economy/RetreivedConsumablesUIScript.h"
#include "economy/StarterPackButton.h"
#include "economy/UI_Shop.h"
#include "game/InfoPopup.h"
#include "game/LazyScreens.h"
#include "game/WorldMapSetup.h"
#include "meta/BonusUIController.h"
#include "meta/WorldMapButton.h"
#include "services/IAdController.h"
#include "towers/TowerController.h"

namespace vyr {

// Connects the game controller to its screens and passes its requests on to them: it wires up the
// bars and the info box, opens dialogs and hands the back key to whatever can use it. The order of
// the set-up matters. TakeInGameMenu has to supply the menu before ConnectBars can do anything,
// and both ConnectBars and InitializeInfoBox pass on the stage and the other controllers as they
// are at that moment, so a later change needs another call. A missing screen makes a request do
// nothing, or answer with null or false.
void BaseGameController::InitializeUI() {
    if (uiController && gameController) {
        uiController->Initialize(*gameController.get());
    }
    // The UI controller's initialisation starts the game; without one (or when it did not) it starts here.
    if (!IsStarted()) {
        StartGame();
    }
}

void GameController::InitializeUIController() {
    // Connected before the reset, so that the bars already have their stage and controllers when
    // it runs.
    ConnectBars();
    ResetUI();
}

void GameController::ConnectBars() {
    // Without a menu nothing is connected, and no later attempt is made from here.
    if (!inGameMenu) {
        return;
    }
    if (TopUI* top = inGameMenu->topUI.get()) {
        top->stage = stageActive;
        top->levelManager = levelManager;
        // The boss badge weighs the towers on the board.
        top->towerController = levelManager ? levelManager->towers : nullptr;
    }
    if (FoldOutMenuUIController* menu = inGameMenu.full().foldOutMenu.get()) {
        menu->autoMerge = autoMerge;
    }
}

void GameController::TakeInGameMenu() {
    // Without a UI controller the menu taken earlier is kept.
    if (uiController) {
        inGameMenu = uiController->inGameMenu;
    }
}

void GameController::InitializeInfoBox() {
    if (!infoBox) {
        return;
    }
    // Both links are set before Initialize, so they are in place while it runs.
    infoBox->activeStage = stageActive;
    infoBox->tournamentController = tournament;
    infoBox->Initialize(*this);
}

// The floor's look-up, given the full types: the interface root and the menu are only ever these classes.
InGameMenu* GameController::Menu() const {
    // The cast is unchecked: a null stays null, but a menu of any other class would be undefined
    // behaviour. The same holds for TopBar below.
    return static_cast<InGameMenu*>(IGameController::Menu());
}

TopUI* GameController::TopBar() const {
    return static_cast<TopUI*>(IGameController::TopBar());
}

BonusUIController* GameController::BonusDisplay() const {
    return uiController ? uiController->BonusUI() : nullptr;
}

IBonusUIController* GameController::BonusBar() const {
    return BonusDisplay();
}

void GameController::AdvanceStarterPackButton() {
    if (inGameMenu && inGameMenu.full().starterPackButton) {
        inGameMenu.full().starterPackButton->HandleUpdate();
    }
}

bool GameController::TopPageConsumesBackButton() {
    // A missing info box or stack counts as the key not being used.
    return infoBox && infoBox->infoStack && infoBox->infoStack->ProcessBackButtonPress();
}

void GameController::FoldOutMenuBackKey() {
    if (inGameMenu && inGameMenu.full().foldOutMenu) {
        inGameMenu.full().foldOutMenu->OnBackKey();
    }
}

void GameController::ShowQuitDialog() {
    InfoPagesScript* pages = infoBox ? infoBox->Pages() : nullptr;
    if (pages != nullptr && pages->quitConfirmation) {
        pages->quitConfirmation->ShowModal(false);
    }
}

bool GameController::IsShopShowing() const {
    const UI_Shop* shop = infoBox ? infoBox->shopUI() : nullptr;
    // A shop that has been requested but is not on screen yet counts as showing.
    return shop != nullptr && shop->IsRequestedOrVisible();
}

void GameController::PushPackOffer() {
    if (infoBox) {
        infoBox->PushPackOffer();
    }
}

void GameController::PushReimbursement() {
    if (infoBox) {
        infoBox->PushReimbursement();
    }
}

void GameController::PushLootboxOpen() {
    if (infoBox) {
        infoBox->PushLootboxOpen();
    }
}

void GameController::ShowRetrievedPurchases() {
    UIResourced* screens = infoBox ? infoBox->ResourcedUI() : nullptr;
    InfoPopup* page =
        screens != nullptr ? screens->GetInstance(LazyScreens::RetrievedIAP, true, true) : nullptr;
    // Casting a null page gives null again, so the one test below covers a missing info box,
    // missing screens, a missing page and a page of another class.
    auto* retrieved = dynamic_cast<RetreivedConsumablesUIScript*>(page);
    vyr::Purchaser* purchaser = PurchaserIAP();
    // If the page is already requested or visible, the purchases stay with the purchaser and a
    // later call can show them.
    if (retrieved == nullptr || purchaser == nullptr || retrieved->IsRequestedOrVisible()) {
        return;
    }
    // The page has to receive the purchases before ResetRetrieval drops them from the purchaser.
    // OpenWorldMap will not leave the scene while the purchaser still reports something retrieved.
    retrieved->Setup(purchaser->Retrieved(), purchaser->RetrievedStarter());
    purchaser->ResetRetrieval();
    retrieved->ShowModal(false);
}

void GameController::ShowNewlyUnlockedStage() {
    WorldMapButton* button =
        inGameMenu && inGameMenu->topUI ? inGameMenu->topUI->worldMapButton.get() : nullptr;
    // Only asks whether a stage is newly unlocked; the mark is not cleared here.
    if (button != nullptr && worldSetup && worldSetup->HasNewlyUnlockedStage()) {
        button->ShowNewlyUnlocked();
    }
}

} // namespace vyr
