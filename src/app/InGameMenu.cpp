#include "app/InGameMenu.h"

#include "app/ArtSettings.h"
#include "app/BottomGUIController.h"
#include "app/FoldOutMenuUIController.h"
#include "app/GameController.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "battle/WaveUIController.h"
#include "cards/CollectionButtonUIController.h"
#include "economy/StarterPackButton.h"
#include "lib/UtilityExtensions.h"
#include "meta/BonusUIController.h"

namespace vyr {

UIController* InGameMenu::uiController() const {
    const vyr::GameController* controller = gameController.get();
    return controller != nullptr ? controller->uiController.get() : nullptr;
}

void InGameMenu::OnInitialize() {
    if (bonusUI) {
        bonusUI->Initialize(*this);
    }
    if (waveUI) {
        waveUI->Initialize(*this);
    }
    if (bottomGUI) {
        bottomGUI->Initialize(*this);
    }
    if (foldOutMenu) {
        foldOutMenu->Initialize(*this);
    }
    if (starterPackButton) {
        starterPackButton->Initialize(*this);
    }
    if (topUI) {
        topUI->Initialize(*this);
    }
    if (starterPackButton) {
        UtilityExtensions::Hide(starterPackButton);
    }
}

void InGameMenu::OnCollectionOpened() {
    if (bottomGUI && bottomGUI->collectionButton) {
        bottomGUI->collectionButton->UnMarkNewCard();
    }
}

void InGameMenu::PauseGame() {
    if (UIController* ui = uiController()) {
        ui->PauseGame();
    }
}

void InGameMenu::RestartGame() {
    if (UIController* ui = uiController()) {
        ui->RestartGame();
    }
}

void InGameMenu::ReachedGoal() {
    StartCoroutine(_ReachedGoal());
}

engine::Routine InGameMenu::_ReachedGoal() {
    co_await engine::WaitForSeconds(ArtSettings().delayWaveOnRoundChange);
    if (info) {
        info->PushGoalCompleted();
    }
}

} // namespace vyr
