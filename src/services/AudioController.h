#pragma once

#include "app/AppBehaviour.h"

namespace vyr {

// The game's sound facade, an application component: names every sound the game plays and keeps the
// player's sound and music switches.
class AudioController : public AppBehaviour {
public:
    static constexpr const char* SAVE_AudioEnabled = "AudioEnabled";
    static constexpr const char* SAVE_MusicEnabled = "MusicEnabled";
    static constexpr const char* ButtonPressSound = "sfx_regular_button_press";
    static constexpr const char* MusicPlaylist = "MusicA";

    void SelfAssign(AppController& appController) override;

    void PlayButtonSound();
    // A music playlist plays.
    bool MusicPlaying() const;
    void StartMusic();

protected:
    void OnInitialize() override {}
};

} // namespace vyr
