/*
 * Keeps the goal panel in step with the active stage: it listens for changes of goal type, wave
 * and progress and passes them to the same setters that write the first values. The goal type
 * picks one element of the list, and the number and the fill bar both depend on that pick.
 * Progress runs as a short animation while the panel is active and is written directly otherwise.
 * The leaderboard button and the theme colours work apart from this flow.
 */
#include "meta/GoalUI.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleSystem.h"
#include "engine/Time.h"
#include "game/ArtSettings.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "game/IStageScript.h"
#include "game/Theme.h"
#include "lib/SetTextCore.h"
#include "meta/TournamentController.h"
#include "tutorial/TutorialController.h"

#include <algorithm>

namespace vyr {

void GoalUI::GoalElement::SetFillRatio(float ratio) const {
    if (fillImage) {
        fillImage->SetFillAmount(ratio);
    }
}

bool GoalUI::GoalElement::SetVisible(GoalType goal) const {
    const bool visible = type == goal;
    if (mainImage) {
        mainImage->gameObject().SetActive(visible);
    }
    return visible;
}

void GoalUI::GoalElement::ApplyTheme(const Theme& theme) const {
    if (mainImage) {
        mainImage->SetColor(theme.goalIconColor);
    }
}

void GoalUI::OnInitialize() {
    // Dropping the old listeners first lets this run again for another stage without one event
    // arriving twice. With no active stage the panel then follows nothing.
    Unsubscribe();
    IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    if (stage == nullptr) {
        return;
    }
    // The followed stage is kept here, so Unsubscribe() removes the ids from the stage that issued
    // them even if the controller has moved on to another.
    stage_ = gameController->stageActive;
    typeListener_ = stage->onStageGoalTypeChanged.AddListener([this](GoalType goal) { SetGoal(goal); });
    waveListener_ = stage->onStageGoalWaveChanged.AddListener([this](int wave) { SetGoalWave(wave); });
    progressListener_ =
        stage->onStageProgressChanged.AddListener([this](float progress) { SetGoalProgress(progress); });
    // The type goes first: the wave and the progress both look at currentActiveGoal, which
    // SetGoal() sets.
    SetGoal(stage->GetStageGoalType());
    SetGoalWave(stage->GetStageGoalWave());
    SetGoalProgress(stage->GetStageProgress());
}

void GoalUI::OnDestroy() {
    Unsubscribe();
}

void GoalUI::Unsubscribe() {
    if (stage_) {
        stage_->onStageGoalTypeChanged.RemoveListener(typeListener_);
        stage_->onStageGoalWaveChanged.RemoveListener(waveListener_);
        stage_->onStageProgressChanged.RemoveListener(progressListener_);
    }
    // An empty stage_ marks the listener ids as spent, so a second call does nothing.
    stage_.reset();
}

void GoalUI::SetGoal(GoalType goal) {
    // Stays -1 when no element has this type, which also hides the number. If two elements share
    // the type, both show and the later index is kept.
    currentActiveGoal = -1;
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].SetVisible(goal)) {
            currentActiveGoal = static_cast<int>(i);
        }
    }
    if (goalNumber) {
        goalNumber->gameObject().SetActive(currentActiveGoal >= 0);
    }
}

void GoalUI::SetGoalWave(int waveOneBased) {
    if (goalNumber) {
        // Writing a text shows its object; the number still shows only beside an active goal.
        goalNumber->SetText(waveOneBased);
        goalNumber->gameObject().SetActive(currentActiveGoal >= 0);
    }
}

void GoalUI::SetGoalProgress(float progress) {
    // Going from 0.3 to 0.5 animates 0.3 to 0.5; going from 0.8 to 0.3 animates 0 to 0.3.
    const float from = progress < currentProgress ? 0.0f : currentProgress;
    // Holds the target at once, not the value drawn so far, so the next change is compared with
    // the real progress.
    currentProgress = progress;
    if (gameObject().activeInHierarchy()) {
        StartCoroutine(_AnimateFill(from, progress));
    } else if (const GoalElement* active = ActiveGoal()) {
        active->SetFillRatio(progress);
    }
}

const GoalUI::GoalElement* GoalUI::ActiveGoal() const {
    return currentActiveGoal >= 0 && currentActiveGoal < static_cast<int>(goals.size())
               ? &goals[static_cast<std::size_t>(currentActiveGoal)]
               : nullptr;
}

engine::Routine GoalUI::_AnimateFill(float from, float to) {
    float elapsed = 0.0f;
    while (true) {
        // With FillDuration 0.5, an elapsed time of 0.25 gives t = 0.5, so a run from 0.2 to 0.6
        // draws 0.4. The cap at 1 stops a long frame from overshooting.
        const float t = std::min(elapsed / FillDuration, 1.0f);
        // Looked up again each frame, so a goal change during the run moves the fill to the new
        // element.
        if (const GoalElement* active = ActiveGoal()) {
            active->SetFillRatio(from + (to - from) * t);
        }
        // Tested after the write, so the last pass has already drawn the end value.
        if (elapsed >= FillDuration) {
            break;
        }
        co_await engine::NextFrame{};
        elapsed += engine::Time::deltaTime();
    }
}

void GoalUI::ApplyTheme(const Theme& theme) {
    if (backgroundImage) {
        backgroundImage->SetColor(theme.primaryTopUIColor);
    }
    for (const GoalElement& goal : goals) {
        goal.ApplyTheme(theme);
    }
}

void GoalUI::TryOpenLeaderboard() {
    if (!gameController || !IsRunning() || !gameController->stageActive ||
        !gameController->stageActive->IsEventStage()) {
        return;
    }
    const TutorialController* tutorial = gameController->tutorialController.get();
    const TournamentController* tournament = gameController->tournament.get();
    IInfoScript* info = gameController->infoBox.context();
    // A missing tutorial controller counts as no tutorial, while a missing tournament or info box
    // blocks the button. An info page already showing blocks it as well.
    if ((tutorial != nullptr && tutorial->IsTutorial()) || tournament == nullptr ||
        tournament->CurrentTournamentState() == TournamentController::ActivityState::NotStarted ||
        info == nullptr || info->IsShowingInfoPage()) {
        return;
    }
    info->PushLeaderboard();
}

engine::Routine GoalUI::_PlayEventUnlockedParticlesSequence() {
    if (eventUnlockParticles) {
        eventUnlockParticles->Play();
    }
    // Without art settings the wait is zero seconds, and the particles still start.
    const float duration =
        gameController && gameController->artSettings ? ArtSettings().goalUI.rewardParticleDuration : 0.0f;
    co_await engine::WaitForSeconds(duration);
}

} // namespace vyr
