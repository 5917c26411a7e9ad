#include "services/AudioController.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/GameSettings.h"
#include "lib/ISaveController.h"
#include "platform/AudioToolkit.h"

namespace vyr {

void AudioController::SelfAssign(AppController& controller) {
    controller.audioController = this;
}

void AudioController::PlayButtonSound() {
    platform::AudioToolkit::PlaySound(ButtonPressSound);
    vyr::GameController* game = GameController();
    vyr::GameSettings* settings = GameSettings();
    if (game != nullptr && settings != nullptr) {
        game->HapticFeedback(settings->hapticSettings.buttonPress);
    }
}

bool AudioController::MusicPlaying() const {
    return platform::AudioToolkit::IsPlaylistPlaying();
}

void AudioController::StartMusic() {
    platform::AudioToolkit::StartPlaylist(MusicPlaylist);
}

bool AudioController::AudioEnabled() const {
    return ReadSwitch(SAVE_AudioEnabled);
}

void AudioController::AudioEnabled(bool enabled) {
    WriteSwitch(SAVE_AudioEnabled, enabled);
    onAudioEnabledChanged.Invoke(enabled);
}

bool AudioController::MusicEnabled() const {
    return ReadSwitch(SAVE_MusicEnabled);
}

void AudioController::MusicEnabled(bool enabled) {
    WriteSwitch(SAVE_MusicEnabled, enabled);
    onMusicEnabledChanged.Invoke(enabled);
}

void AudioController::PlayPopupSound(PopUpSoundType type) const {
    const int index = static_cast<int>(type);
    if (index >= 0 && index < static_cast<int>(popupSounds.size())) {
        PlayEffect(popupSounds[static_cast<std::size_t>(index)]);
    }
}

void AudioController::PlayEffect(const std::string& sound) {
    if (!sound.empty()) {
        platform::AudioToolkit::PlaySound(sound);
    }
}

bool AudioController::ReadSwitch(const char* key) const {
    const ISaveController* preferences = Preferences();
    return preferences == nullptr || preferences->GetInt(key, 1) != 0;
}

void AudioController::WriteSwitch(const char* key, bool enabled) {
    if (ISaveController* preferences = Preferences()) {
        preferences->SetInt(key, enabled ? 1 : 0);
    }
}

void AudioController::PlayBulletHitSound(int damageKind, bool resisted) const {
    if (resisted) {
        PlayEffect(bulletResistedSound);
    } else if (damageKind >= 0 && damageKind < static_cast<int>(bulletHitSounds.size())) {
        PlayEffect(bulletHitSounds[static_cast<std::size_t>(damageKind)]);
    }
}

} // namespace vyr

namespace vyr {

void AudioController::PlayCardRevealSound(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Common:
        PlayEffect("sfx_card_reveal_common");
        break;
    case CardRarity::Rare:
        PlayEffect("sfx_card_reveal_rare");
        break;
    case CardRarity::Epic:
        PlayEffect("sfx_card_reveal_epic");
        break;
    case CardRarity::Legendary:
        PlayEffect("sfx_card_reveal_legendary");
        break;
    default:
        break;
    }
}

} // namespace vyr
