#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The audio toolkit behind the game's sound facade, in process: sound items play by id at a volume for
// their duration (none given: they end at once), one music playlist plays at a time and can be paused
// and resumed with fades; sound can be muted and music switched off (a playlist then goes on silently).
// What was played lately is recorded in order (the oldest entries go once the record is long, so a long
// session does not grow it without end). Time is the engine's unscaled time. Main thread only.
class AudioToolkit {
public:
    struct Played {
        std::string id;
        float volume = 1.0f;
        // False while sound was muted.
        bool audible = true;
    };
    struct Fade {
        bool out = true;
        float seconds = 0.0f;
    };

    static void PlaySound(const std::string& id, float volume = 1.0f);
    static void StopSound(const std::string& id);
    // The item was started and its duration has not run out, nor was it stopped.
    static bool IsSoundPlaying(const std::string& id);
    static void SetSoundDuration(const std::string& id, float seconds);

    static void SetMuted(bool muted);
    static bool IsMuted();
    static void SetMusicEnabled(bool enabled);
    static bool IsMusicEnabled();

    static void StartPlaylist(const std::string& name);
    static void StopPlaylist();
    // Empty while no playlist plays.
    static const std::string& CurrentPlaylist();
    static bool IsPlaylistPlaying() { return !CurrentPlaylist().empty(); }
    // Fades the playlist out and holds it, or fades it back in.
    static void PausePlaylist(float fadeSeconds);
    static void ResumePlaylist(float fadeSeconds);
    static bool IsPlaylistPaused();
    static const std::vector<Fade>& Fades();

    // At least this many of the latest sounds are kept in the record.
    static constexpr std::size_t kKeptRecord = 512;

    // The ids in the order they were played.
    static const std::vector<std::string>& PlayedSounds();
    static const std::vector<Played>& PlayedItems();
    static void Reset();

private:
    struct Store {
        std::vector<std::string> played;
        std::vector<Played> items;
        std::map<std::string, float> durations;
        std::map<std::string, double> endsAt;
        std::vector<Fade> fades;
        std::string playlist;
        bool paused = false;
        bool muted = false;
        bool musicEnabled = true;
    };
    static Store& Data();
};

} // namespace platform
