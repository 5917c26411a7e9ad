#pragma once

#include "engine/DesignerEvent.h"
#include "engine/Routine.h"
#include "game/AppBehaviour.h"
#include "game/CardRarity.h"
#include "game/TowerType.h"

#include <string>

namespace vyr {

// The game's sound facade, an application component: names every sound the game plays by its id and
// keeps the player's sound and music switches, which reach the audio toolkit on a change and at start-up.
class AudioController : public AppBehaviour {
public:
    static constexpr const char* SAVE_AudioEnabled = "AudioEnabled";
    static constexpr const char* SAVE_MusicEnabled = "MusicEnabled";
    static constexpr const char* ButtonPressSound = "sfx_regular_button_press";
    static constexpr const char* LootboxOpenSound = "sfx_lootbox_basic";
    static constexpr const char* ChargedBatterySound = "sfx_battery_charged";
    static constexpr const char* MusicPlaylist = "MusicA";
    static constexpr float MusicFadeSeconds = 1.0f;
    // A merge is quieter while the board merges by itself, as merges then come in runs.
    static constexpr float AutoMergeVolume = 0.8f;

    enum class PopUpSoundType : int {
        Default = 0,
        Positive = 1,
        TowerUpgrade = 2,
        OfflineEarnings = 3,
        LevelUp = 4,
        Offer = 5
    };

    engine::DesignerEvent<bool> onAudioEnabledChanged;
    engine::DesignerEvent<bool> onMusicEnabledChanged;

    void SelfAssign(AppController& appController) override;

    // The switches, saved in the preferences (on when absent; anything but 0 is on). Setting the value
    // they hold does nothing.
    bool AudioEnabled() const;
    void AudioEnabled(bool enabled);
    bool MusicEnabled() const;
    void MusicEnabled(bool enabled);

    // A music playlist plays.
    bool MusicPlaying() const;
    void StartMusic();
    // Fades the music out and holds it, or fades it back in, over a second.
    void SetMusicPaused(bool paused);

    // Only while that sound is not already playing.
    static void PlayLootboxOpenSound();
    // Nothing for the pseudo-rarities.
    static void PlayCardRevealSound(CardRarity rarity);
    static void PlayCardUpgradeSound() { Play("sfx_card_upgrade"); }
    static void PlayCardUpgradeBarSound() { Play("sfx_bar_upgrade"); }
    static void PlayTowerSwitchSound() { Play("sfx_tower_switch_selection"); }
    static void PlayTowerDragStartSound() { Play("sfx_tower_picked_up"); }
    static void PlayTowerDragStopSound() { Play("sfx_tower_placed_down"); }
    void PlayTowerMergeSound() const;
    static void PlayTowerDeletedSound() { Play("sfx_tower_deleted"); }
    static void PlayTowerBuySound() { Play("sfx_roulette_buttonpress"); }
    static void PlayNoStashSpotsSound() { Play("sfx_no_stash_spots"); }
    // Then, in a game, the button's haptic feedback.
    void PlayButtonSound() const;
    // Any other value plays nothing.
    static void PlayPopupSound(PopUpSoundType type);
    // A resisted hit sounds shielded whatever the kind; NONE, BARAGE and DOTPOOL play nothing.
    static void PlayBulletHitSound(TowerType bulletType, bool resistant);
    static void PlayEnemyDeathSound(bool isBoss) {
        Play(isBoss ? "sfx_boss_destroyed" : "sfx_enemy_destroyed");
    }
    static void PlayEnemyReachedEndSound() { Play("sfx_enemy_reached_the_end"); }
    static void PlayGroupClearedSound() { Play("sfx_group_defeated"); }
    static void PlayGroupFailedSound() { Play("sfx_group_failed"); }
    static void PlayRoundClearedSound() { Play("sfx_wave_completed"); }
    static void PlayNextRoundSound() { Play("sfx_round_up"); }
    static void PlayMoneyEarnedSound() { Play("sfx_money_earned"); }
    static void PlayMinimalTowerLevelUpSound() { Play("sfx_minimal_tower_levelup"); }
    static void PlayTowerUpgradePopupSuccessSound() { Play("sfx_tower_upgraded"); }
    static void PlayBatteryChargingSound() { Play("sfx_battery_charge_up"); }
    static void PlayChargedBatterySound() { Play(ChargedBatterySound); }
    static void StopChargedBatterySound();
    static void PlayIslandUnlockSound() { Play("sfx_worldmap_unlock_sequence"); }
    static void PlayUpgradeBarShowSound() { Play("sfx_upgrade_bar_flyin"); }
    static void PlayUpgradeNumberSound() { Play("sfx_upgrade_number"); }
    static void PlayUpgradeTowerLevelSound() { Play("sfx_upgrade_tower_level"); }
    static void PlayWaveClearedSound() { Play("sfx_wave_defeated_succes"); }
    static void PlayBossWaveClearedSound() { Play("sfx_boss_defeated_appear"); }
    static void PlayCheckmarkFlySound() { Play("sfx_checkmark_fly"); }
    static void PlayGemsEarnedSound() { Play("sfx_gem_card_reveal"); }
    static void PlayKickstartAwardSound() { Play("sfx_minimal_tower_levelup"); }
    static void PlayGroupStartSound() { Play("sfx_Group_Start"); }
    static void PlayMediumCurrencyEarnedSound() { Play("sfx_gem_card_reveal"); }

protected:
    // Waits for the application controller, then hands the saved switches to the toolkit.
    void OnInitialize() override;

private:
    static void Play(const char* id, float volume = 1.0f);
    bool ReadSwitch(const char* key) const;
    void WriteSwitch(const char* key, bool enabled);
    void ApplyMusic(bool enabled);
    engine::Routine ApplySwitchesWhenReady();
};

} // namespace vyr
