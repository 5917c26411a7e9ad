#pragma once

#include "app/AppBehaviour.h"
#include "cards/CardRarity.h"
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
    std::string lootboxOpenSound = "sfx_lootbox_basic";
    std::string cardUpgradeSound;
    std::string upgradeTowerLevelSound;
    std::string upgradeBarShowSound;
    std::string upgradeNumberSound;
    std::array<std::string, 6> popupSounds;
    std::string towerPickUpSound;
    std::string towerPutDownSound;
    std::string towerMergeSound;
    std::string towerSwitchSound;
    std::string towerBuySound;
    std::string noStashSpotsSound;
    std::string towerLevelUpMinimalSound;
    std::string towerDeletedSound;
    // A bullet's hit by its damage kind (by TowerType value), and the one for a resisted hit.
    std::array<std::string, 9> bulletHitSounds;
    std::string bulletResistedSound;

    engine::DesignerEvent<bool> onAudioEnabledChanged;
    engine::DesignerEvent<bool> onMusicEnabledChanged;

    void SelfAssign(AppController& appController) override;

    // The switches, saved in the preferences (on when absent).
    bool AudioEnabled() const;
    void AudioEnabled(bool enabled);
    bool MusicEnabled() const;
    void MusicEnabled(bool enabled);

    void PlayKickstartAwardSound() const { PlayEffect(kickstartAwardSound); }
    // The wave banners' sounds.
    static void PlayGroupStartSound() { PlayEffect("sfx_Group_Start"); }
    static void PlayWaveClearedSound() { PlayEffect("sfx_wave_defeated_succes"); }
    static void PlayBossWaveClearedSound() { PlayEffect("sfx_boss_defeated_appear"); }
    static void PlayRoundClearedSound() { PlayEffect("sfx_wave_completed"); }
    static void PlayGroupFailedSound() { PlayEffect("sfx_group_failed"); }
    static void PlayGroupClearedSound() { PlayEffect("sfx_group_defeated"); }
    static void PlayCheckmarkFlySound() { PlayEffect("sfx_checkmark_fly"); }
    static void PlayIslandUnlockSound() { PlayEffect("sfx_worldmap_unlock_sequence"); }
    void PlayMoneyEarnedSound() const { PlayEffect(moneyEarnedSound); }
    static void PlayGemsEarnedSound() { PlayEffect("sfx_gem_card_reveal"); }
    static void PlayMediumCurrencyEarnedSound() { PlayEffect("sfx_gem_card_reveal"); }
    // Nothing for the pseudo-rarities.
    static void PlayCardRevealSound(CardRarity rarity);
    void PlayCardUpgradeSound() const { PlayEffect(cardUpgradeSound); }
    void PlayUpgradeTowerLevelSound() const { PlayEffect(upgradeTowerLevelSound); }
    void PlayUpgradeBarShowSound() const { PlayEffect(upgradeBarShowSound); }
    void PlayUpgradeNumberSound() const { PlayEffect(upgradeNumberSound); }
    // A creep killed: the boss sound for a boss.
    static void PlayEnemyDeathSound(bool boss) {
        PlayEffect(boss ? "sfx_boss_destroyed" : "sfx_enemy_destroyed");
    }
    static void PlayEnemyReachedEndSound() { PlayEffect("sfx_enemy_reached_the_end"); }
    void PlayLootboxOpenSound() const { PlayEffect(lootboxOpenSound); }
    // The opening screen holds the music while it shows.
    void SetMusicPaused(bool paused) { musicPaused_ = paused; }
    bool MusicPaused() const { return musicPaused_; }
    // The popup sound of the type; any other value plays nothing.
    void PlayPopupSound(PopUpSoundType type) const;

    void PlayTowerPickUpSound() const { PlayEffect(towerPickUpSound); }
    void PlayTowerPutDownSound() const { PlayEffect(towerPutDownSound); }
    void PlayTowerMergeSound() const { PlayEffect(towerMergeSound); }
    void PlayTowerSwitchSound() const { PlayEffect(towerSwitchSound); }
    void PlayTowerBuySound() const { PlayEffect(towerBuySound); }
    void PlayNoStashSpotsSound() const { PlayEffect(noStashSpotsSound); }
    void PlayTowerLevelUpMinimalSound() const { PlayEffect(towerLevelUpMinimalSound); }
    void PlayTowerDeletedSound() const { PlayEffect(towerDeletedSound); }
    // The resisted sound for a resisted hit, else the kind's own.
    void PlayBulletHitSound(int damageKind, bool resisted) const;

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

    bool musicPaused_ = false;
};

} // namespace vyr
