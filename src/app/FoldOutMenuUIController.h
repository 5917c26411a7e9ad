#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Button;
class Image;
} // namespace engine

namespace vyr {

class AudioController;
class AutoMergeController;
class HapticController;
class NotificationController;
class SetTextCore;

// The settings menu that folds out of the top bar.
class FoldOutMenuUIController : public GameBehaviour {
public:
    struct LanguageButton {
        engine::Ref<engine::Button> button;
        std::string languageCode = "en";
    };

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::Animator> languageAnimator;
    engine::Ref<engine::Animator> autoMergeToggleAnimator;
    AnimatorParameter toggleActiveParameter{"Active"};
    engine::Ref<engine::GameObject> autoMergeContainer;
    engine::Ref<engine::Image> notificationsButtonImage;
    engine::Ref<engine::Image> hapticFeedbackButtonImage;
    engine::Ref<engine::Image> audioButtonImage;
    engine::Ref<engine::Image> musicButtonImage;
    engine::Ref<engine::GameObject> blocker;
    engine::Ref<SetTextCore> setVersionNumber;
    std::vector<LanguageButton> languages;
    bool isVisible = false;
    bool showLanguages = false;
    bool notificationOldState = false;
    // The players' chat server.
    std::string discordInviteUrl = "https://discord.gg/vyr";
    // The automatic merging of the game; set by the game controller.
    engine::Ref<AutoMergeController> autoMerge;

    bool IsVisible() const { return isVisible; }
    // The game controller's; null without one.
    NotificationController* notificationController() const;
    void Open();
    void Close();
    void ToggleState();
    void HandleBackButton() { Close(); }
    // The back key while the menu is open: closes it unless a video or a purchase is awaited.
    void OnBackKey();
    void ToggleHapticFeedback();
    void ToggleNotifications();
    // Both do nothing without an audio controller.
    void ToggleAudio();
    void ToggleMusic();
    void ToggleLanguages();
    void HideLanguages();
    void SetLanguage(const std::string& language);
    void UpdateLanguageButtons();
    void ToggleAutoMerge();
    void SetAutoMergeVisuals(bool autoMergeEnabled);
    void JoinDiscord();
    void HandleUpdate() override;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void OnInitialize() override;
    // The audio controller outlives the game scene: the menu's listeners leave with the menu.
    void OnDestroy() override { StopListeningToSwitches(); }

private:
    // Each switch's sprite follows its controller; the listeners are there once however often the menu
    // is initialised.
    void ListenToSwitches();
    // Waits until the haptics run, then shows their state, and the button where vibration exists.
    engine::Routine _ShowHapticSwitch(engine::Ref<HapticController> haptic);
    void StopListeningToSwitches();
    void ApplyNotificationsSprite(bool enabled);
    void ApplyHapticSprite(bool enabled);
    void ApplyAudioSprite(bool enabled);
    void ApplyMusicSprite(bool enabled);
    static void SetSwitchSprite(const engine::Ref<engine::Image>& image, bool enabled,
                                const std::string& enabledSprite, const std::string& disabledSprite);
    // Reports the notification switch to analytics when it changed since the last report.
    void ReportNotificationSwitch();
    bool autoMergeRowShown_ = false;
    engine::Ref<NotificationController> listenedNotifications_;
    engine::Ref<HapticController> listenedHaptics_;
    engine::Ref<AudioController> listenedAudio_;
};

} // namespace vyr
