#pragma once

#include "app/AppBehaviour.h"
#include "engine/DesignerEvent.h"

#include <array>
#include <string>

namespace vyr {

// The game's sound facade, an application component: names every sound the game plays and keeps the
// player's sound and music switches.
class AudioController : public AppBehaviour {
public:
    static constexpr const char* SAVE_AudioEnabled = "AudioEnabled";
    static constexpr const char* SAVE_MusicEnabled = "MusicEnabled";
    static constexpr const char* ButtonPressSound = "sfx_regular_button_press";
    static constexpr const char* MusicPlaylist = "MusicA";

    enum class PopUpSoundType : int {
        Default = 0,
        Positive = 1,
        TowerUpgrade = 2,
        OfflineEarnings = 3,
        LevelUp = 4,
        Offer = 5
    };

    // The sound effects, set with the scene; an empty name plays nothing.
    std::string kickstartAwardSound;
    std::string moneyEarnedSound;
    std::string cardUpgradeSound;
    std::string upgradeTowerLevelSound;
    std::string upgradeBarShowSound;
    std::string upgradeNumberSound;
    std::array<std::string, 6> popupSounds;

    engine::DesignerEvent<bool> onAudioEnabledChanged;
    engine::DesignerEvent<bool> onMusicEnabledChanged;

    void SelfAssign(AppController& appController) override;

    // The switches, saved in the preferences (on when absent).
    bool AudioEnabled() const;
    void AudioEnabled(bool enabled);
    bool MusicEnabled() const;
    void MusicEnabled(bool enabled);

    void PlayKickstartAwardSound() const { PlayEffect(kickstartAwardSound); }
    void PlayMoneyEarnedSound() const { PlayEffect(moneyEarnedSound); }
    void PlayCardUpgradeSound() const { PlayEffect(cardUpgradeSound); }
    void PlayUpgradeTowerLevelSound() const { PlayEffect(upgradeTowerLevelSound); }
    void PlayUpgradeBarShowSound() const { PlayEffect(upgradeBarShowSound); }
    void PlayUpgradeNumberSound() const { PlayEffect(upgradeNumberSound); }
    // The popup sound of the type; any other value plays nothing.
    void PlayPopupSound(PopUpSoundType type) const;

    void PlayButtonSound();
    // A music playlist plays.
    bool MusicPlaying() const;
    void StartMusic();

protected:
    void OnInitialize() override {}

private:
    static void PlayEffect(const std::string& sound);
    bool ReadSwitch(const char* key) const;
    void WriteSwitch(const char* key, bool enabled);
};

} // namespace vyr
