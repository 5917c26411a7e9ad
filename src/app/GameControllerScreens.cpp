// Every call of the game controller into the screens: the opener, the popup stack, the UI controller,
// the in-game menu and the bars. Until the screens land, each is the neutral answer noted here.
#include "app/GameController.h"
#include "meta/BonusUIController.h"

namespace vyr {

void BaseGameController::InitializeUI() {
    // Without a UI controller the game is started here, as the UI controller's initialisation does.
    StartGame();
}

void GameController::InitializeUIController() {
    ResetUI();
}

void GameController::TakeInGameMenu() {
    // The in-game menu comes from the UI controller.
}

void GameController::InitializeInfoBox() {
    // The screen opener is initialised here once it exists.
}

BonusUIController* GameController::BonusDisplay() const {
    return nullptr;
}

void GameController::AdvanceStarterPackButton() {
    // The starter-pack button belongs to the in-game menu.
}

bool GameController::IsFoldOutOpened() const {
    return false;
}

bool GameController::TopPageConsumesBackButton() {
    return false;
}

void GameController::ShowQuitDialog() {
    // The quit confirmation page is opened here as a modal page.
}

bool GameController::IsShopShowing() const {
    return false;
}

void GameController::PushPackOffer() {}

void GameController::PushReimbursement() {}

void GameController::PushLootboxOpen() {}

void GameController::ShowRetrievedPurchases() {}

void GameController::ShowNewlyUnlockedStage() {
    // The top bar's world-map button shows its mark when worldSetup reports a new stage.
}

} // namespace vyr
