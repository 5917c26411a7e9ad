/*
 * Models playback as bookkeeping. PlaySound adds to the record and notes an end time for the id,
 * which IsSoundPlaying compares with the engine's unscaled time; the playlist calls change a name
 * and a paused flag. The two sound records grow and shrink together, so the same index means the
 * same sound in both.
 */
#include "platform/AudioToolkit.h"

#include "engine/Time.h"

namespace platform {

AudioToolkit::Store& AudioToolkit::Data() {
    static Store store;
    return store;
}

void AudioToolkit::PlaySound(const std::string& id, float volume) {
    Store& store = Data();
    // Trimmed by half a record at a time, so each sound pays for one move on average.
    if (store.played.size() >= 2 * kKeptRecord) {
        // At 1024 entries the oldest 512 go, and the new sound makes 513.
        const auto drop = static_cast<std::ptrdiff_t>(store.played.size() - kKeptRecord);
        store.played.erase(store.played.begin(), store.played.begin() + drop);
        store.items.erase(store.items.begin(), store.items.begin() + drop);
    }
    store.played.push_back(id);
    // Audibility is fixed at the start; a later SetMuted does not change this entry.
    store.items.push_back({id, volume, !store.muted});
    const auto duration = store.durations.find(id);
    const double length = duration != store.durations.end() ? duration->second : 0.0;
    // One end time is kept per id, so a replay overwrites it: with a duration of 3, plays at 10
    // and 12 end at 15. Without a duration the end is now, which the strict comparison in
    // IsSoundPlaying treats as over.
    store.endsAt[id] = engine::Time::unscaledTime() + length;
}

void AudioToolkit::StopSound(const std::string& id) {
    Data().endsAt.erase(id);
}

bool AudioToolkit::IsSoundPlaying(const std::string& id) {
    const auto found = Data().endsAt.find(id);
    return found != Data().endsAt.end() && engine::Time::unscaledTime() < found->second;
}

void AudioToolkit::SetSoundDuration(const std::string& id, float seconds) {
    // Counts from the next PlaySound on; an end time already noted stays.
    Data().durations[id] = seconds;
}

void AudioToolkit::SetMuted(bool muted) {
    Data().muted = muted;
}

bool AudioToolkit::IsMuted() {
    return Data().muted;
}

void AudioToolkit::SetMusicEnabled(bool enabled) {
    Data().musicEnabled = enabled;
}

bool AudioToolkit::IsMusicEnabled() {
    return Data().musicEnabled;
}

void AudioToolkit::StartPlaylist(const std::string& name) {
    Data().playlist = name;
    // Cleared so that a new playlist does not inherit the pause of the one before.
    Data().paused = false;
}

void AudioToolkit::StopPlaylist() {
    Data().playlist.clear();
    Data().paused = false;
}

const std::string& AudioToolkit::CurrentPlaylist() {
    return Data().playlist;
}

void AudioToolkit::PausePlaylist(float fadeSeconds) {
    Data().fades.push_back({true, fadeSeconds});
    // The flag changes at once, not after the fade; the fade is only logged, with true for fading
    // out.
    Data().paused = true;
}

void AudioToolkit::ResumePlaylist(float fadeSeconds) {
    Data().fades.push_back({false, fadeSeconds});
    Data().paused = false;
}

bool AudioToolkit::IsPlaylistPaused() {
    return Data().paused;
}

const std::vector<AudioToolkit::Fade>& AudioToolkit::Fades() {
    return Data().fades;
}

const std::vector<std::string>& AudioToolkit::PlayedSounds() {
    return Data().played;
}

const std::vector<AudioToolkit::Played>& AudioToolkit::PlayedItems() {
    return Data().items;
}

void AudioToolkit::Reset() {
    Data() = Store{};
}

} // namespace platform
