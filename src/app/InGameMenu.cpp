/*
 * Hands itself as parent to the bars and screens beneath it, then forwards a few game events to
 * them. Pause and restart go through the game controller to the UI controller, which is looked up
 * on each call, so nothing happens while either is absent. Reaching a goal starts a coroutine, so
 * its popup and map button follow after a delay.
 */
#include "app/InGameMenu.h"

#include "app/BottomGUIController.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#ifdef VYR_DEVELOPER_TOOLS
#include "app/DebugMenu.h"
#endif
#include "app/FoldOutMenuUIController.h"
#include "app/InfoScript.h"
#include "app/TopUI.h"
#include "app/UIController.h"
#include "battle/UI_BossFX.h"
#include "battle/WaveUIController.h"
#include "cards/CollectionButtonUIController.h"
#include "economy/StarterPackButton.h"
#include "game/WorldMapSetup.h"
#include "lib/UtilityExtensions.h"
#include "meta/BonusUIController.h"
#include "meta/WorldMapButton.h"

namespace vyr {

UIController* InGameMenu::uiController() const {
    const IGameController* controller = gameController.context();
    return controller != nullptr ? controller->uiController.get() : nullptr;
}

void InGameMenu::OnInitialize() {
    InitializeChild(bonusUI);
    InitializeChild(waveUI);
    InitializeChild(bottomGUI);
#ifdef VYR_DEVELOPER_TOOLS
    InitializeChild(debugMenu);
#endif
    InitializeChild(foldOutMenu);
    InitializeChild(starterPackButton);
    InitializeChild(topUI);
    if (starterPackButton) {
        UtilityExtensions::Hide(starterPackButton);
    }
    InitializeChild(bossFX);
}

// Unset links are skipped, so a scene may leave a bar out. The template can be defined in this
// source file because it is private and used only here.
template <class T>
void InGameMenu::InitializeChild(const engine::Ref<T>& child) {
    if (child) {
        child->Initialize(*this);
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
    // Looked up after the wait, so the check sees the stages as they stand then.
    const WorldMapSetup* worldMap = gameController ? gameController->worldSetup.get() : nullptr;
    if (worldMap != nullptr && worldMap->HasNewlyUnlockedStage() && topUI && topUI->worldMapButton) {
        topUI->worldMapButton->ShowNewlyUnlocked();
    }
}

} // namespace vyr
