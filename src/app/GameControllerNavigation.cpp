// The game controller's way out of the stage scene to the world map, and the world-map button's label.
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/GameSettings.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "battle/StageScript.h"
#include "economy/Purchaser.h"
#include "lib/GotoScene.h"
#include "meta/PlayerController.h"
#include "meta/WorldMapButton.h"
#include "meta/WorldMapSetup.h"
#include "services/Analytics.h"
#include "services/IAdController.h"

namespace vyr {

void GameController::UpdateStageID() {
    WorldMapButton* button =
        inGameMenu && inGameMenu->topUI ? inGameMenu->topUI->worldMapButton.get() : nullptr;
    if (button == nullptr || !stageActive) {
        return;
    }
    if (stageActive->IsEventStage()) {
        button->SetEventLevel((playerController ? playerController->TournamentsPlayed() : 0) + 1);
    } else {
        const int order = worldSetup ? worldSetup->GetOrderIDByStage(stageActive->StageName()) : -1;
        button->SetLevel(order + 1);
    }
}

void GameController::OpenWorldMap() {
    vyr::AppController* app = AppController();
    const vyr::Purchaser* purchaser = PurchaserIAP();
    const IAdController* ads = AdController();
    if (!IsRunning() || app == nullptr || (purchaser != nullptr && purchaser->HasRetrievedSomething()) ||
        (ads != nullptr && ads->IsWaitingForAd()) || (goToScene && goToScene->IsLoading())) {
        return;
    }
    SaveTimers();
    Save();
    Analytics::LogOpenWorldmap();
    if (!GameSettings().useLoadingScreen) {
        GoToWorldMap();
        return;
    }
    // The loading screen takes a moment to come up; the scene may be gone by then.
    app->ShowLoadingScreen([self = engine::Ref<GameController>(*this)] {
        if (self) {
            self->GoToWorldMap();
        }
    });
}

void GameController::GoToWorldMap() {
    if (vyr::AppController* app = AppController()) {
        app->SetKeepLoadingScreenUp(true);
    }
    if (goToScene) {
        goToScene->GotoAsync(WorldMapScene);
    }
}

} // namespace vyr
