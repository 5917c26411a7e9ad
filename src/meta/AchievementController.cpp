/*
 * Pays the player for waves passed and bosses defeated, using the marks in state_ to tell what has
 * been paid already. The two Handle methods compare a new count with its mark, look the reward up
 * in the current balance or settings, pay it through the game controller, then raise the mark and
 * set the dirty flag that Save acts on. OnInitialize has to run first: until then state_ is empty,
 * and the handlers and setters do nothing. Lookups without an application context fall back to
 * neutral answers instead of failing.
 */
#include "meta/AchievementController.h"

#include "economy/MediumCurrencyController.h"
#include "economy/UI_ShopButton.h"
#include "game/AppContext.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/IBottomGUIController.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"
#include "game/IStageScript.h"
#include "game/ITopUI.h"
#include "game/IUIController.h"
#include "game/UI_Particles.h"
#include "game/UI_TargetedParticles.h"
#include "game/WaveReward.h"
#include "lib/DevLog.h"
#include "lib/ISaveController.h"
#include "lib/TextFormat.h"
#include "meta/GoalUI.h"
#include "meta/PlayerController.h"
#include "services/Analytics.h"
#include "services/RemoteController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string>

namespace vyr {

void AchievementController::OnInitialize() {
    state_ = SaveGame().GetObject<AchieveState>(SAVE_AchievedStats);
    // What was just read equals what is stored, so there is nothing to write unless a new record
    // is made below.
    dirty_ = false;
    if (!state_) {
        state_.emplace();
        // A new game's record; the record's own defaults are those of records written before this field.
        state_->rewardedUpToLevel = 0;
        dirty_ = true;
    }
}

void AchievementController::Save() {
    if (!state_) {
        DevLog::Log(this, "[AchievementController] state is null, cannot save");
        return;
    }
    if (!dirty_) {
        return;
    }
    // The flag is cleared only after a successful write, so a failed one is tried again by the
    // next Save.
    if (SaveGame().TrySetObject(SAVE_AchievedStats, *state_)) {
        dirty_ = false;
    }
}

namespace {

// Null when no application context is current; BalanceIfAny passes that null on, so its callers
// need a single check.
const vyr::GameSettings* SettingsIfAny() {
    const AppContext* app = AppContext::Current();
    return app != nullptr ? app->GameSettings() : nullptr;
}

const GameBalance* BalanceIfAny() {
    const vyr::GameSettings* settings = SettingsIfAny();
    return settings != nullptr ? settings->gameBalanceUsed : nullptr;
}

} // namespace

const IRemoteSettings* AchievementController::Remote() const {
    return gameController ? gameController->RemoteSettings() : nullptr;
}

int AchievementController::GetNextRewardWave(const IStageScript& stage, int waveZeroBased) const {
    const GameBalance* balance = BalanceIfAny();
    if (balance == nullptr) {
        // Without a balance the next reward lies at a wave that is never reached in practice.
        return std::numeric_limits<int>::max();
    }
    // Waves already rewarded are not offered again: with wave 3 asked for and 7 as the mark, the
    // search starts from 7.
    return balance->waves.GetRewardWave(stage, std::max(waveZeroBased, CountWavesCleared()));
}

const WaveReward* AchievementController::GetNextReward(const IStageScript& stage, int rewardWave) const {
    const GameBalance* balance = BalanceIfAny();
    return balance != nullptr ? balance->waves.GetWaveReward(stage, rewardWave, Remote()) : nullptr;
}

int AchievementController::GetPreviousRewardWave(const IStageScript& stage, int rewardWave) const {
    const GameBalance* balance = BalanceIfAny();
    return balance != nullptr ? balance->waves.GetPreviousRewardWave(stage, rewardWave) : 0;
}

bool AchievementController::HandleWaveCounter(const IStageScript& stage, int stageNumber, int waveZeroBased) {
    // A wave at or below the mark has been dealt with, so repeated calls for the same wave pay
    // nothing.
    if (!state_ || waveZeroBased <= state_->rewardedUpToWave) {
        return false;
    }
    bool granted = false;
    if (const GameBalance* balance = BalanceIfAny()) {
        if (balance->waves.GetUnlock(stageNumber, waveZeroBased) == UnlockType::LOCATION && stage.spots) {
            stage.spots->UnlockNextLocation(false);
            granted = true;
        }
        // The unlock above is looked up for the wave itself, the reward for the one before it:
        // with waveZeroBased at 5, the reward is that of 4, and 4 also goes into the gain's id.
        if (const WaveReward* reward = balance->waves.GetWaveReward(stage, waveZeroBased - 1, Remote())) {
            if (reward->type == WaveReward::Type::MediumCurrency) {
                RewardMediumCurrency(*reward, waveZeroBased - 1);
                granted = true;
            } else {
                DevLog::LogWarning(this, "Unknown reward type: '{0}'", static_cast<int>(reward->type));
            }
        }
    }
    // The mark moves even when nothing was granted, be it for lack of a reward, an unknown type or
    // a missing balance, so this wave is not tried again.
    state_->rewardedUpToWave = waveZeroBased;
    SetDirty();
    return granted;
}

void AchievementController::RewardMediumCurrency(const WaveReward& reward, int waveOneBased) {
    const BigValue& amount = reward.mediumCurrency;
    const std::string detail = RewardDetail(waveOneBased, amount);
    DevLog::Log(this, "Awarding the player {0} MC for beating wave {1}", amount.ToString(), waveOneBased);
    if (!gameController) {
        return;
    }
    if (MediumCurrencyController* currency = gameController->mediumCurrency.get()) {
        currency->GainCurrency(amount, MediumCurrencySource::BeatWave, detail);
    }
    // Converting a double beyond the int range is undefined, so 3e9 is shown as 2147483647. This
    // limits the display only; the currency was gained in full above.
    const double whole = std::min(amount.ToDouble(), static_cast<double>(std::numeric_limits<int>::max()));
    ShowMediumCurrencyGain(*gameController, reward.mediumCurrencyParticles, static_cast<int>(whole));
}

std::string AchievementController::RewardDetail(int waveOneBased, const BigValue& amount) {
    return TextFormat::Format("{0}_{1}", waveOneBased, amount.ToString());
}

// Each part of the UI may be absent, and the two effects are independent. The particles need the
// screen particles, the bottom bar and the goal display, while the amount over the shop button
// needs just the bottom bar and its button.
void AchievementController::ShowMediumCurrencyGain(IGameController& game, int particles, int amount) {
    IUIController* ui = game.uiController.context();
    if (ui == nullptr) {
        return;
    }
    IInGameMenu* menu = ui->inGameMenu.context();
    IBottomGUIController* bottom = menu != nullptr ? menu->bottomGUI.context() : nullptr;
    const ITopUI* top = menu != nullptr ? menu->topUI.context() : nullptr;
    UI_Particles* screen = ui->screenParticles.get();
    if (screen != nullptr && screen->mediumCurrency && bottom != nullptr && top != nullptr && top->goalUI) {
        screen->mediumCurrency->PlayOverTime(top->goalUI->transform().position(),
                                             bottom->currencyParticlesTarget.get(),
                                             static_cast<float>(particles));
    }
    if (bottom != nullptr && bottom->shopButton) {
        bottom->shopButton->ShowDelayedBrushesAdded(amount);
    }
}

// Overwrites the mark without comparing, so it can also lower it. Set to 2 while the player has 5
// bosses, it makes the next HandleBossCounter treat 5 as new.
void AchievementController::SetCountBossesDefeated(int bosses) {
    if (state_) {
        state_->rewardedUpToBoss = bosses;
        SetDirty();
    }
}

void AchievementController::SetCountWavesCleared(int wave) {
    if (state_) {
        state_->rewardedUpToWave = wave;
        SetDirty();
    }
}

void AchievementController::HandleBossCounter(bool giveBox) {
    PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
    if (!state_ || player == nullptr) {
        return;
    }
    const int bosses = player->BossesDefeated();
    DevLog::Log(this, "check Achievements for boss counter: {0}", bosses);
    // Only the current count is looked at: going from 2 straight to 4 handles 4 once and does not
    // visit 3.
    if (bosses <= state_->rewardedUpToBoss) {
        return;
    }
    const vyr::GameSettings* settings = SettingsIfAny();
    if (giveBox && settings != nullptr) {
        // Three outcomes: no entry for this count drops the cohort's default box, an entry naming
        // a box gives that one, and an entry with an empty name gives none.
        const std::optional<AchieveCount> reward = settings->achievements.GetBossReward(bosses);
        if (!reward) {
            DropBossBox(*player, bosses);
        } else if (!reward->rewardBox.empty()) {
            player->AddLootboxName(reward->rewardBox);
            DevLog::Log(this, "Achievement box {0} for {1} bosses", reward->rewardBox, reward->at);
        }
        // This reads the old mark, since the new one is stored below: mark 1 with count 2 logs the
        // event, mark 0 with count 1 does not. Moving the assignment up would change which boss
        // logs it.
        if (state_->rewardedUpToBoss == 1) {
            Analytics::LogFtueBossLootBox(true);
        }
    }
    // Recorded also when giveBox is false or the settings are missing, so this count's box is not
    // handed out later.
    state_->rewardedUpToBoss = bosses;
    SetDirty();
}

void AchievementController::DropBossBox(PlayerController& player, int bossesDefeated) const {
    const vyr::GameSettings* settings = SettingsIfAny();
    if (settings == nullptr) {
        return;
    }
    const LootBoxData& boxes = settings->lootboxes;
    const CohortType low[] = {CohortType::GemsLow};
    const CohortType high[] = {CohortType::GemsHigh};
    const bool hasGame = static_cast<bool>(gameController);
    // The low cohort is asked first and wins if both match. Without a game controller no cohort
    // can be asked, and the general boss box is used.
    const LootboxDefinition& box = hasGame && gameController->IsCohort(low)    ? boxes.bossGems50
                                   : hasGame && gameController->IsCohort(high) ? boxes.bossGems100
                                                                               : boxes.bossDefeatedBox;
    player.AddLootboxName(box.Name());
    DevLog::Log(this, "Dropping boss box {0} for {1} bosses", box.Name(), bossesDefeated);
}

} // namespace vyr
