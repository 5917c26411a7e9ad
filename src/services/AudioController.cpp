#include "services/AudioController.h"

#include "app/AppController.h"
#include "platform/AudioToolkit.h"

namespace vyr {

void AudioController::SelfAssign(AppController& controller) {
    controller.audioController = this;
}

void AudioController::PlayButtonSound() {
    platform::AudioToolkit::PlaySound(ButtonPressSound);
}

bool AudioController::MusicPlaying() const {
    return platform::AudioToolkit::IsPlaylistPlaying();
}

void AudioController::StartMusic() {
    platform::AudioToolkit::StartPlaylist(MusicPlaylist);
}

} // namespace vyr
