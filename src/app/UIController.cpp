/*
 * Connects the stage scene's menu, tutorial and game controller. Initialisation hands this object
 * to the menu and the tutorial first and starts the game last, so both are ready when play begins.
 * Game over leads to a delayed restart, requested by name. A missing menu turns the show, hide and
 * new-tower calls into no-ops.
 */
#include "app/UIController.h"

#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "cards/CollectionButtonUIController.h"
#include "game/GameSettings.h"
#include "lib/UtilityExtensions.h"
#include "tutorial/UI_Tutorial.h"

namespace vyr {

UIController::UIController() {
    // GameOver invokes the restart through this string, so the two spellings must match.
    RegisterInvokable("RestartGame", &UIController::RestartGame);
}

void UIController::OnInitialize() {
    if (inGameMenu) {
        inGameMenu->Initialize(*this);
    }
    if (tutorial) {
        tutorial->Initialize(*this);
    }
    gameController.full().StartGame();
}

BonusUIController* UIController::BonusUI() const {
    return inGameMenu ? inGameMenu->bonusUI.get() : nullptr;
}

void UIController::PauseGame() {
    // Before the game has started, a pause request also leaves the in-game menu visible.
    if (gameController && gameController->IsStarted()) {
        gameController->PauseGame();
        ShowMainMenu();
    }
}

void UIController::ShowMainMenu() {
    HideInGameMenu();
}

void UIController::ShowInGameMenu() {
    if (inGameMenu) {
        UtilityExtensions::Show(inGameMenu);
    }
}

void UIController::HideInGameMenu() {
    if (inGameMenu) {
        UtilityExtensions::Hide(inGameMenu);
    }
}

void UIController::RestartGame() {
    if (gameController) {
        gameController->Restart(true);
    }
}

void UIController::GameOver(int /*score*/) {
    Invoke("RestartGame", GameSettings().resetDelay);
}

void UIController::NewTowerUnlocked() {
    if (inGameMenu && inGameMenu->bottomGUI && inGameMenu->bottomGUI->collectionButton) {
        inGameMenu->bottomGUI->collectionButton->MarkNewCard();
    }
}

} // namespace vyr
