#include "services/AudioController.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "app/GameSettings.h"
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

} // namespace vyr
