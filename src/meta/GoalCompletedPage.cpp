#include "meta/GoalCompletedPage.h"

#include "battle/StageScript.h"
#include "engine/ParticleSystem.h"
#include "game/IGameController.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

engine::Routine HandOverGoalReward(engine::Ref<StageScript> stage) {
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
    StageScript* stage = gameController ? gameController->stageActive.get() : nullptr;
    if (stage != nullptr) {
        stage->StartCoroutine(HandOverGoalReward(engine::Ref<StageScript>(*stage)));
    }
    Close();
}

} // namespace vyr
