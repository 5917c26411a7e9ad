// The game controller's way out of the stage scene to the world map, and the world-map button's label.
#include "app/AppController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/TopUI.h"
#include "battle/StageScript.h"
#include "economy/Purchaser.h"
#include "game/CohortType.h"
#include "game/GameSettings.h"
#include "game/WorldMapSetup.h"
#include "lib/DevLog.h"
#include "lib/GotoScene.h"
#include "meta/PlayerController.h"
#include "meta/TournamentController.h"
#include "meta/WorldMapButton.h"
#include "services/Analytics.h"
#include "services/IAdController.h"

#include <array>

namespace vyr {

// Labels the world-map button and takes the player out of the current scene, to the world map or
// to the event stage. Both moves run the same course: refuse if something is still in progress,
// give owed rewards, write the timers and the full save, then hand a member function to
// ThroughLoadingScreen. That function runs at once or when the loading screen calls back, and ends
// in GoToScene, which starts the asynchronous load. Saving has to come first, because the scene
// may be gone once the load is under way.
void GameController::UpdateStageID() {
    WorldMapButton* button =
        inGameMenu && inGameMenu->topUI ? inGameMenu->topUI->worldMapButton.get() : nullptr;
    if (button == nullptr || !stageActive) {
        return;
    }
    if (stageActive->IsEventStage()) {
        button->SetEventLevel((playerController ? playerController->TournamentsPlayed() : 0) + 1);
    } else {
        // Without a world setup the order is -1 and the button gets level 0; a stage with order 0
        // gets level 1.
        const int order = worldSetup ? worldSetup->GetOrderIDByStage(stageActive->StageName()) : -1;
        button->SetLevel(order + 1);
    }
}

void GameController::OpenWorldMap() {
    vyr::AppController* app = AppController();
    const vyr::Purchaser* purchaser = PurchaserIAP();
    const IAdController* ads = AdController();
    // A missing purchaser, ad controller or scene loader does not hold the player back, but a
    // missing app controller does.
    if (!IsRunning() || app == nullptr || (purchaser != nullptr && purchaser->HasRetrievedSomething()) ||
        (ads != nullptr && ads->IsWaitingForAd()) || (goToScene && goToScene->IsLoading())) {
        return;
    }
    // Rewards come before the saves, so that what they change is part of what is written.
    GiveOwedRewardsNow();
    SaveTimers();
    Save();
    Analytics::LogOpenWorldmap();
    ThroughLoadingScreen(&GameController::GoToWorldMap);
}

void GameController::ThroughLoadingScreen(void (GameController::*go)()) {
    vyr::AppController* app = AppController();
    if (app == nullptr || !GameSettings().useLoadingScreen) {
        (this->*go)();
        return;
    }
    // The loading screen takes a moment to come up; the scene may be gone by then.
    app->ShowLoadingScreen([self = engine::Ref<GameController>(*this), go] {
        if (self) {
            (self.get()->*go)();
        }
    });
}

void GameController::GoToWorldMap() {
    GoToScene(WorldMapScene);
}

void GameController::GoToScene(const std::string& scene) {
    vyr::AppController* app = AppController();
    if (app != nullptr) {
        app->SetKeepLoadingScreenUp(true);
    }
    // A missing loader and a load that refuses to start end the same way.
    if (!goToScene || !goToScene->GotoAsync(scene)) {
        // The load has been logged; the player stays where they are, not behind the loading screen.
        DevLog::LogError(this, "[Game] Cannot go to the scene '" + scene + "'; the game goes on here");
        if (app != nullptr) {
            app->CancelSceneChange();
        }
    }
}

void GameController::MoveToEventStage() {
    static constexpr std::array<CohortType, 1> eventCohort{CohortType::StageTournament};
    if (!IsCohort(eventCohort) || !tournament || !playerController || (goToScene && goToScene->IsLoading())) {
        return;
    }
    const std::int64_t now = CurrentTime().ToUniversalTime().Ticks();
    // Both ends of the event count as inside it, and comparing UTC ticks keeps the time zone out
    // of the result.
    if (now < tournament->TimeStart().ToUniversalTime().Ticks() ||
        now > tournament->TimeEnd().ToUniversalTime().Ticks()) {
        return;
    }
    const auto& current = tournament->CurrentTournament();
    const std::string* stage =
        current ? GameSettings().Tournaments().GetEventStageName(current->StageType()) : nullptr;
    // No current tournament and a stage type without a stage name both end here, before anything
    // has been changed.
    if (stage == nullptr) {
        return;
    }
    playerController->SetEventStage(*stage);
    GiveOwedRewardsNow();
    // Written like the world-map move, so that the next scene counts the time away from here.
    SaveTimers();
    Save();
    if (gameState) {
        // Set only after Save, because CanSave refuses while a stage is loading.
        gameState->stageLoading = true;
    }
    ThroughLoadingScreen(&GameController::GoToStage);
}

void GameController::GoToStage() {
    GoToScene(MainGameSceneName);
}

} // namespace vyr
