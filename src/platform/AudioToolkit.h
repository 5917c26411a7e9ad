#pragma once

#include <string>
#include <vector>

namespace platform {

// The audio toolkit behind the game's sound facade, in process: sound effects are recorded in the
// order they were played and one music playlist plays at a time. Main thread only.
class AudioToolkit {
public:
    static void PlaySound(const std::string& name);
    static void StartPlaylist(const std::string& name);
    static void StopPlaylist();
    // Empty while no playlist plays.
    static const std::string& CurrentPlaylist();
    static bool IsPlaylistPlaying() { return !CurrentPlaylist().empty(); }

    static const std::vector<std::string>& PlayedSounds();
    static void Reset();

private:
    struct Store {
        std::vector<std::string> played;
        std::string playlist;
    };
    static Store& Data();
};

} // namespace platform
