/*
 * Shows what was cleared and the reward, and on the claim has the active stage hand the reward
 * over. The claim starts a coroutine on the stage and closes the page at once; the payout follows
 * half a second later.
 */
#include "meta/GoalCompletedPage.h"

#include "engine/ParticleSystem.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/SetTextCore.h"
#include "services/AudioController.h"

#include <string>

namespace vyr {

namespace {

engine::Routine HandOverGoalReward(ContextRef<StageScript, IStageScript> stage) {
    co_await engine::WaitForSeconds(0.5f);
    // Tested after the wait, since the stage can be gone by then; in that case no reward is handed
    // over.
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
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    if (goalText && stage != nullptr) {
        goalText->SetTextNoFormat(stage->IsEventStage()
                                      ? std::string("You cleared the event stage")
                                      : "You cleared Stage " +
                                            std::to_string(gameController->CurrentNormalStageNumber()));
    }
    if (rewardText) {
        rewardText->SetTextNoFormat("Your reward: a box of cards");
    }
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
        // Runs on the stage, not on this page, so closing the page below does not end it.
        stage->StartCoroutine(HandOverGoalReward(gameController->stageActive));
    }
    Close();
}

} // namespace vyr
