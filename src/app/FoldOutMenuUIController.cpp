/*
 * Runs the fold-out settings menu: opening and closing, the switches for notifications, haptics,
 * sound and music, the language list and the auto-merge row. A switch handler only asks the owning
 * controller to change its setting; the button sprite follows through the change event that
 * initialisation subscribes to. Auto-merge has no such event here, so its animator is set
 * directly. Closing the menu also hides the languages and reports a changed notification setting
 * to analytics.
 */
#include "app/FoldOutMenuUIController.h"

#include "app/GameController.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/Image.h"
#include "game/ArtSettings.h"
#include "lib/AnimatorExtension.h"
#include "lib/EventExtensions.h"
#include "lib/SetTextCore.h"
#include "lib/UtilityExtensions.h"
#include "services/Analytics.h"
#include "services/AudioController.h"
#include "services/HapticController.h"
#include "services/IAdController.h"
#include "services/LocalizationChange.h"
#include "services/NotificationController.h"
#include "towers/AutoMergeController.h"

namespace vyr {

namespace {
// Shared by the menu and the language list, whose animators both use the "Show" parameter; a
// missing animator is ignored.
void SetShow(const engine::Ref<engine::Animator>& animator, bool show) {
    if (animator) {
        animator->SetBool("Show", show);
    }
}

} // namespace

void FoldOutMenuUIController::OnInitialize() {
    gameObject().SetActive(true);
    if (hapticFeedbackButtonImage) {
        // Stays hidden until _ShowHapticSwitch finds that haptics are supported; without a haptic
        // controller it is never shown from here.
        hapticFeedbackButtonImage->gameObject().SetActive(false);
    }
    ListenToSwitches();
    if (gameController->hapticController) {
        // In the game's start-up the haptics come after the interface.
        StartCoroutine(_ShowHapticSwitch(gameController->hapticController));
    }
    UtilityExtensions::Show(blocker, false);
    HideLanguages();
    UpdateLanguageButtons();
    // A missing auto-merge controller counts as switched off.
    SetAutoMergeVisuals(autoMerge && autoMerge->AutoMergeEnabled());
    if (setVersionNumber) {
        // The cohort number is appended to the version: version 1.4.0 with cohort 3 shows as
        // 1.4.0.3. Without a game state the cohort counts as 0.
        const int cohort =
            gameController->gameState ? static_cast<int>(gameController->gameState->cohort) : 0;
        setVersionNumber->SetTextNoFormat(engine::Application::version() + "." + std::to_string(cohort));
    }
}

// The reference is taken by value, so the routine keeps its own copy while it is suspended. The
// wait also ends when the controller disappears, which is why the reference is tested again
// afterwards.
engine::Routine FoldOutMenuUIController::_ShowHapticSwitch(engine::Ref<HapticController> haptic) {
    // Named: see the routine notes in docs/architecture.md on conditions that hold handles.
    engine::WaitUntil running([haptic] { return !haptic || haptic->IsRunning(); });
    co_await running;
    if (!haptic) {
        co_return;
    }
    // The sprite is set before the button appears, so it does not show a stale state first.
    ApplyHapticSprite(haptic->HapticEnabled());
    if (hapticFeedbackButtonImage && haptic->IsSupported()) {
        hapticFeedbackButtonImage->gameObject().SetActive(true);
    }
}

// Old subscriptions are dropped first, so a repeated call does not leave a handler registered
// twice. Each controller is remembered so that the handlers are later removed from the very object
// they were added to, even if the game controller refers to another one by then.
void FoldOutMenuUIController::ListenToSwitches() {
    StopListeningToSwitches();
    if (NotificationController* notifications = notificationController()) {
        listenedNotifications_ = *notifications;
        EventExtensions::AddLazyListener(notifications->onNotificationsEnabledChanged, this,
                                         &FoldOutMenuUIController::ApplyNotificationsSprite);
        // The setting is read only once the notification controller has its own game controller;
        // until then just the subscription is in place.
        if (notifications->gameController) {
            const bool enabled = notifications->NotificationsEnabled();
            ApplyNotificationsSprite(enabled);
            // The start-up has just reported the switch.
            notificationOldState = enabled;
        }
    }
    // Only the subscription is made here. The first haptic sprite comes from _ShowHapticSwitch,
    // once the controller is running.
    if (HapticController* haptic = gameController->hapticController.get()) {
        listenedHaptics_ = *haptic;
        EventExtensions::AddLazyListener(haptic->onSettingChange, this,
                                         &FoldOutMenuUIController::ApplyHapticSprite);
    }
    if (AudioController* audio = audioController()) {
        listenedAudio_ = *audio;
        EventExtensions::AddLazyListener(audio->onAudioEnabledChanged, this,
                                         &FoldOutMenuUIController::ApplyAudioSprite);
        EventExtensions::AddLazyListener(audio->onMusicEnabledChanged, this,
                                         &FoldOutMenuUIController::ApplyMusicSprite);
        // The events report changes only, so the current values have to be applied by hand once.
        ApplyAudioSprite(audio->AudioEnabled());
        ApplyMusicSprite(audio->MusicEnabled());
    }
}

// Removal names the same object and method pairs as the subscription; a handler added in
// ListenToSwitches needs its counterpart here. Controllers that no longer exist are skipped, and
// clearing the references makes a second call harmless.
void FoldOutMenuUIController::StopListeningToSwitches() {
    if (listenedNotifications_) {
        listenedNotifications_->onNotificationsEnabledChanged.RemoveListener(
            this, &FoldOutMenuUIController::ApplyNotificationsSprite);
    }
    if (listenedHaptics_) {
        listenedHaptics_->onSettingChange.RemoveListener(this, &FoldOutMenuUIController::ApplyHapticSprite);
    }
    if (listenedAudio_) {
        listenedAudio_->onAudioEnabledChanged.RemoveListener(this,
                                                             &FoldOutMenuUIController::ApplyAudioSprite);
        listenedAudio_->onMusicEnabledChanged.RemoveListener(this,
                                                             &FoldOutMenuUIController::ApplyMusicSprite);
    }
    listenedNotifications_.reset();
    listenedHaptics_.reset();
    listenedAudio_.reset();
}

void FoldOutMenuUIController::SetSwitchSprite(const engine::Ref<engine::Image>& image, bool enabled,
                                              const std::string& enabledSprite,
                                              const std::string& disabledSprite) {
    if (image) {
        image->sprite = enabled ? enabledSprite : disabledSprite;
    }
}

void FoldOutMenuUIController::ApplyNotificationsSprite(bool enabled) {
    // The art settings are checked before ArtSettings() is used; without them the button keeps its
    // present sprite. The three handlers below follow the same rule.
    if (gameController && gameController->artSettings) {
        SetSwitchSprite(notificationsButtonImage, enabled, ArtSettings().notificationsEnabled,
                        ArtSettings().notificationsDisabled);
    }
}

void FoldOutMenuUIController::ApplyHapticSprite(bool enabled) {
    if (gameController && gameController->artSettings) {
        SetSwitchSprite(hapticFeedbackButtonImage, enabled, ArtSettings().hapticFeedbackEnabled,
                        ArtSettings().hapticFeedbackDisabled);
    }
}

void FoldOutMenuUIController::ApplyAudioSprite(bool enabled) {
    if (gameController && gameController->artSettings) {
        SetSwitchSprite(audioButtonImage, enabled, ArtSettings().audioEnabled, ArtSettings().audioDisabled);
    }
}

void FoldOutMenuUIController::ApplyMusicSprite(bool enabled) {
    if (gameController && gameController->artSettings) {
        SetSwitchSprite(musicButtonImage, enabled, ArtSettings().musicEnabled, ArtSettings().musicDisabled);
    }
}

// Ignored until this component is running, whereas Close works at any time.
void FoldOutMenuUIController::Open() {
    if (!IsRunning()) {
        return;
    }
    SetShow(animator, true);
    isVisible = true;
    UtilityExtensions::Show(blocker, true);
}

void FoldOutMenuUIController::Close() {
    SetShow(animator, false);
    HideLanguages();
    isVisible = false;
    UtilityExtensions::Show(blocker, false);
    // Reporting waits for the close, so several taps in one visit give at most one report.
    ReportNotificationSwitch();
}

NotificationController* FoldOutMenuUIController::notificationController() const {
    return gameController ? gameController->notifications.get() : nullptr;
}

// Compares the setting with the last one reported. If it was on and is switched off and on again
// before closing, nothing is logged; if it ends up off, one entry is logged and off becomes the
// new reference value.
void FoldOutMenuUIController::ReportNotificationSwitch() {
    const NotificationController* notifications = notificationController();
    if (notifications == nullptr) {
        return;
    }
    const bool enabled = notifications->NotificationsEnabled();
    if (enabled != notificationOldState) {
        Analytics::LogNotificationsStatus(enabled);
        notificationOldState = enabled;
    }
}

void FoldOutMenuUIController::SetLanguage(const std::string& language) {
    if (LocalizationChange* localization =
            gameController ? gameController.full().localizationChange.get() : nullptr) {
        localization->ChangeLanguage(language);
    }
    // Runs after the change, so that the button of the newly chosen language is the one that gets
    // locked.
    UpdateLanguageButtons();
}

void FoldOutMenuUIController::UpdateLanguageButtons() {
    const LocalizationChange* localization =
        gameController ? gameController.full().localizationChange.get() : nullptr;
    for (const LanguageButton& language : languages) {
        if (language.button) {
            // The current language cannot be chosen again. Without a localization controller every
            // button stays enabled.
            language.button->SetInteractable(localization == nullptr ||
                                             !localization->IsCurrentLanguage(language.languageCode));
        }
    }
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
    // While an advertisement is awaited the back key leaves the menu open.
    if (ads != nullptr && ads->IsWaitingForAd()) {
        return;
    }
    Close();
}

void FoldOutMenuUIController::ToggleHapticFeedback() {
    if (HapticController* haptic = gameController ? gameController->hapticController.get() : nullptr) {
        // This switch goes through the game controller instead of setting the haptic controller
        // directly.
        gameController.full().HapticToggled(!haptic->HapticEnabled());
    }
}

void FoldOutMenuUIController::ToggleNotifications() {
    if (NotificationController* notifications = notificationController()) {
        // The call without an argument reads the setting and the one with an argument writes it;
        // sound and music below work the same way.
        notifications->NotificationsEnabled(!notifications->NotificationsEnabled());
    }
}

void FoldOutMenuUIController::ToggleAudio() {
    if (AudioController* audio = audioController()) {
        audio->AudioEnabled(!audio->AudioEnabled());
    }
}

void FoldOutMenuUIController::ToggleMusic() {
    if (AudioController* audio = audioController()) {
        audio->MusicEnabled(!audio->MusicEnabled());
    }
}

void FoldOutMenuUIController::ToggleLanguages() {
    // With the menu closed the list can only be hidden, not opened.
    if (!isVisible) {
        SetShow(languageAnimator, false);
        return;
    }
    showLanguages = !showLanguages;
    SetShow(languageAnimator, showLanguages);
    // Refreshed on each toggle, so the locked button matches the language in use when the list
    // appears.
    UpdateLanguageButtons();
}

void FoldOutMenuUIController::HideLanguages() {
    showLanguages = false;
    SetShow(languageAnimator, false);
}

void FoldOutMenuUIController::ToggleAutoMerge() {
    BlockInteractionGenericButton();
    PlayButtonSound();
    if (autoMerge) {
        // The animator shows what the toggle call returns, so no second query is needed.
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
        // Has to be read before SetActive, after which activeSelf would no longer tell that the
        // row had been hidden.
        const bool becameVisible = !autoMergeContainer->activeSelf() || !autoMergeRowShown_;
        autoMergeContainer->SetActive(true);
        // The state is sent to the animator only when the row appears, not on every update, and
        // only after its container is active.
        if (becameVisible && autoMerge) {
            SetAutoMergeVisuals(autoMerge->AutoMergeEnabled());
        }
        autoMergeRowShown_ = true;
    }
}

} // namespace vyr
