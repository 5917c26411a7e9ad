#include "app/FoldOutMenuUIController.h"

#include "app/ArtSettings.h"
#include "app/GameController.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Image.h"
#include "lib/AnimatorExtension.h"
#include "lib/SetTextCore.h"
#include "services/HapticController.h"
#include "services/IAdController.h"
#include "towers/AutoMergeController.h"

namespace vyr {

namespace {
void SetShow(const engine::Ref<engine::Animator>& animator, bool show) {
    if (animator) {
        animator->SetBool("Show", show);
    }
}

void ShowObject(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}
} // namespace

void FoldOutMenuUIController::OnInitialize() {
    gameObject().SetActive(true);
    if (hapticFeedbackButtonImage) {
        hapticFeedbackButtonImage->gameObject().SetActive(false);
    }
    if (HapticController* haptic = gameController->hapticController.get()) {
        haptic->onSettingChange.AddListener([this](bool enabled) { ApplyHapticSprite(enabled); });
        // In the game's start-up the haptics come after the interface; Open shows their state then.
        if (haptic->gameController) {
            ApplyHapticSprite(haptic->HapticEnabled());
        }
        if (hapticFeedbackButtonImage && haptic->IsSupported()) {
            hapticFeedbackButtonImage->gameObject().SetActive(true);
        }
    }
    ShowObject(blocker, false);
    HideLanguages();
    SetAutoMergeVisuals(autoMerge && autoMerge->AutoMergeEnabled());
    if (setVersionNumber) {
        const int cohort =
            gameController->gameState ? static_cast<int>(gameController->gameState->cohort) : 0;
        setVersionNumber->SetTextNoFormat(engine::Application::version() + "." + std::to_string(cohort));
    }
}

void FoldOutMenuUIController::ApplyHapticSprite(bool enabled) {
    if (hapticFeedbackButtonImage && gameController && gameController->artSettings) {
        hapticFeedbackButtonImage->sprite =
            enabled ? ArtSettings().hapticFeedbackEnabled : ArtSettings().hapticFeedbackDisabled;
    }
}

void FoldOutMenuUIController::Open() {
    if (!IsRunning()) {
        return;
    }
    if (const HapticController* haptic = gameController->hapticController.get();
        haptic != nullptr && haptic->gameController) {
        ApplyHapticSprite(haptic->HapticEnabled());
    }
    SetShow(animator, true);
    isVisible = true;
    ShowObject(blocker, true);
}

void FoldOutMenuUIController::Close() {
    SetShow(animator, false);
    HideLanguages();
    isVisible = false;
    ShowObject(blocker, false);
    // The notification switch is reported here once the notification controller is connected.
}

void FoldOutMenuUIController::ToggleState() {
    if (isVisible) {
        Close();
    } else {
        Open();
    }
}

void FoldOutMenuUIController::OnBackKey() {
    if (!isVisible) {
        return;
    }
    const IAdController* ads = gameController ? gameController->AdController() : nullptr;
    if (ads != nullptr && ads->IsWaitingForAd()) {
        return;
    }
    Close();
}

void FoldOutMenuUIController::ToggleHapticFeedback() {
    if (HapticController* haptic = gameController ? gameController->hapticController.get() : nullptr) {
        gameController->HapticToggled(!haptic->HapticEnabled());
    }
}

void FoldOutMenuUIController::ToggleLanguages() {
    if (!isVisible) {
        SetShow(languageAnimator, false);
        return;
    }
    showLanguages = !showLanguages;
    SetShow(languageAnimator, showLanguages);
}

void FoldOutMenuUIController::HideLanguages() {
    showLanguages = false;
    SetShow(languageAnimator, false);
}

void FoldOutMenuUIController::ToggleAutoMerge() {
    BlockInteractionGenericButton();
    PlayButtonSound();
    if (autoMerge) {
        SetAutoMergeVisuals(autoMerge->ToggleAutoMerge());
    }
}

void FoldOutMenuUIController::SetAutoMergeVisuals(bool autoMergeEnabled) {
    AnimatorExtension::SetBool(autoMergeToggleAnimator.get(), toggleActiveParameter, autoMergeEnabled);
}

void FoldOutMenuUIController::JoinDiscord() {
    BlockInteractionGenericButton();
    PlayButtonSound();
    engine::Application::OpenURL(discordInviteUrl);
}

void FoldOutMenuUIController::HandleUpdate() {
    if (!IsRunning()) {
        return;
    }
    if (autoMergeContainer) {
        const bool becameVisible = !autoMergeContainer->activeSelf() || !autoMergeRowShown_;
        autoMergeContainer->SetActive(true);
        if (becameVisible && autoMerge) {
            SetAutoMergeVisuals(autoMerge->AutoMergeEnabled());
        }
        autoMergeRowShown_ = true;
    }
}

} // namespace vyr
