#include "meta/GoalCompletedPage.h"

#include "engine/ParticleSystem.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

engine::Routine HandOverGoalReward(ContextRef<StageScript, IStageScript> stage) {
    co_await engine::WaitForSeconds(0.5f);
    if (stage) {
        stage->ReceiveGoalReward(true);
    }
}

} // namespace

void GoalCompletedPage::OnInitialize() {
    InfoPopup::OnInitialize();
    if (background) {
        background->gameObject().SetActive(false);
    }
}

void GoalCompletedPage::OpenPage() {
    InfoPopup::OpenPage();
    if (background) {
        background->gameObject().SetActive(true);
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Positive);
    }
}

void GoalCompletedPage::ReceiveGoalReward() {
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    if (stage != nullptr) {
        stage->StartCoroutine(HandOverGoalReward(gameController->stageActive));
    }
    Close();
}

} // namespace vyr
