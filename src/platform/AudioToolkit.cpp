#include "platform/AudioToolkit.h"

namespace platform {

AudioToolkit::Store& AudioToolkit::Data() {
    static Store store;
    return store;
}

void AudioToolkit::PlaySound(const std::string& name) {
    Data().played.push_back(name);
}

void AudioToolkit::StartPlaylist(const std::string& name) {
    Data().playlist = name;
}

void AudioToolkit::StopPlaylist() {
    Data().playlist.clear();
}

const std::string& AudioToolkit::CurrentPlaylist() {
    return Data().playlist;
}

const std::vector<std::string>& AudioToolkit::PlayedSounds() {
    return Data().played;
}

void AudioToolkit::Reset() {
    Data() = Store{};
}

} // namespace platform
