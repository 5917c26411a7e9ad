/*
 * Plays sounds by id through the audio toolkit and keeps two saved switches, one for sound and one
 * for music. A switch's setter compares with the saved value, writes the new one, raises its event
 * and then tells the toolkit. At start-up a coroutine hands both saved values over without raising
 * the events. The playing methods do not read the switches, so silence rests on the toolkit having
 * been told.
 */
#include "services/AudioController.h"

#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/ISaveController.h"
#include "platform/AudioToolkit.h"

namespace vyr {

void AudioController::SelfAssign(AppController&) {
    // Registers through the inherited appController pointer, not the unnamed argument, so that
    // pointer must be set before this call.
    appController->audioController = this;
}

void AudioController::OnInitialize() {
    StartCoroutine(ApplySwitchesWhenReady());
}

engine::Routine AudioController::ApplySwitchesWhenReady() {
    // ReadSwitch answers on while there are no preferences, so reading too early could miss a
    // saved off. A null controller ends the wait at once instead of holding it forever.
    co_await engine::WaitUntil([this] { return !appController || appController->Initialized; });
    // So sound turned off stays off after a restart.
    platform::AudioToolkit::SetMuted(!AudioEnabled());
    // Unlike ApplyMusic, this sets the toolkit's switch but starts no playlist.
    platform::AudioToolkit::SetMusicEnabled(MusicEnabled());
}

void AudioController::Play(const char* id, float volume) {
    platform::AudioToolkit::PlaySound(id, volume);
}

void AudioController::PlayButtonSound() const {
    Play(ButtonPressSound);
    vyr::IGameController* game = GameController();
    vyr::GameSettings* settings = GameSettings();
    // Only the haptic feedback needs both objects; without a game the button still clicks.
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

void AudioController::SetMusicPaused(bool paused) {
    if (paused) {
        platform::AudioToolkit::PausePlaylist(MusicFadeSeconds);
    } else {
        platform::AudioToolkit::ResumePlaylist(MusicFadeSeconds);
    }
}

bool AudioController::AudioEnabled() const {
    return ReadSwitch(SAVE_AudioEnabled);
}

void AudioController::AudioEnabled(bool enabled) {
    // Without preferences the switch reads as on and a write is dropped: setting true returns
    // here, while setting false still raises the event and mutes, each time it is called.
    if (enabled == AudioEnabled()) {
        return;
    }
    WriteSwitch(SAVE_AudioEnabled, enabled);
    // Listeners run after the save, so AudioEnabled() already gives them the stored value, but
    // before the toolkit changes its muting.
    onAudioEnabledChanged.Invoke(enabled);
    platform::AudioToolkit::SetMuted(!enabled);
}

bool AudioController::MusicEnabled() const {
    return ReadSwitch(SAVE_MusicEnabled);
}

void AudioController::MusicEnabled(bool enabled) {
    if (enabled == MusicEnabled()) {
        return;
    }
    WriteSwitch(SAVE_MusicEnabled, enabled);
    onMusicEnabledChanged.Invoke(enabled);
    ApplyMusic(enabled);
}

void AudioController::ApplyMusic(bool enabled) {
    platform::AudioToolkit::SetMusicEnabled(enabled);
    // A playlist that already plays is not started over. Turning music off stops no playlist here
    // and leaves the effect to the toolkit's switch.
    if (enabled && !MusicPlaying()) {
        StartMusic();
    }
}

void AudioController::PlayLootboxOpenSound() {
    if (!platform::AudioToolkit::IsSoundPlaying(LootboxOpenSound)) {
        Play(LootboxOpenSound);
    }
}

void AudioController::PlayTowerMergeSound() const {
    // Automatic merging exists on every stage but an event stage.
    const vyr::IGameController* game = GameController();
    // No game or no active stage counts as not merging automatically, so the sound plays at 1.0;
    // an active stage that is no event stage gives 0.8.
    const bool autoMerging = game != nullptr && game->stageActive && !game->stageActive->IsEventStage();
    Play("sfx_tower_merged", autoMerging ? AutoMergeVolume : 1.0f);
}

void AudioController::StopChargedBatterySound() {
    platform::AudioToolkit::StopSound(ChargedBatterySound);
}

void AudioController::PlayPopupSound(PopUpSoundType type) {
    switch (type) {
    case PopUpSoundType::Default:
        Play("sfx_default_pop_up");
        break;
    case PopUpSoundType::Positive:
        Play("sfx_positive_popup");
        break;
    case PopUpSoundType::TowerUpgrade:
        Play("sfx_tower_upgrade_popup");
        break;
    case PopUpSoundType::OfflineEarnings:
        Play("sfx_offline_earnings_popup");
        break;
    case PopUpSoundType::LevelUp:
        Play("sfx_level_up");
        break;
    case PopUpSoundType::Offer:
        Play("sfx_Offer_PopUp");
        break;
    }
}

void AudioController::PlayBulletHitSound(TowerType bulletType, bool resistant) {
    if (resistant) {
        Play("sfx_enemy_shielded");
        return;
    }
    switch (bulletType) {
    case TowerType::SPLASH:
        Play("sfx_bullet_hit_splash");
        break;
    case TowerType::SLOW:
        Play("sfx_bullet_hit_ice");
        break;
    case TowerType::DOT:
        Play("sfx_bullet_hit_poison");
        break;
    case TowerType::STC:
        Play("sfx_bullet_hit_normal");
        break;
    case TowerType::AB:
        Play("sfx_bullet_hit_AB");
        break;
    case TowerType::AIR:
        Play("sfx_bullet_hit_AntiAir");
        break;
    default:
        break;
    }
}

void AudioController::PlayCardRevealSound(CardRarity rarity) {
    switch (rarity) {
    case CardRarity::Common:
        Play("sfx_card_reveal_common");
        break;
    case CardRarity::Rare:
        Play("sfx_card_reveal_rare");
        break;
    case CardRarity::Epic:
        Play("sfx_card_reveal_epic");
        break;
    case CardRarity::Legendary:
        Play("sfx_card_reveal_legendary");
        break;
    default:
        break;
    }
}

bool AudioController::ReadSwitch(const char* key) const {
    const ISaveController* preferences = Preferences();
    // A missing key takes the default 1, so both switches start on for a new player.
    return preferences == nullptr || preferences->GetInt(key, 1) != 0;
}

void AudioController::WriteSwitch(const char* key, bool enabled) {
    // Without preferences the choice lasts only in the toolkit and is not there to read at the
    // next start.
    if (ISaveController* preferences = Preferences()) {
        preferences->SetInt(key, enabled ? 1 : 0);
    }
}

} // namespace vyr
