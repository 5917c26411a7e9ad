#include "meta/AchievementController.h"

#include "app/AppController.h"
#include "app/GameController.h"
#include "battle/StageScript.h"
#include "economy/MediumCurrencyController.h"
#include "game/GameBalance.h"
#include "game/GameSettings.h"
#include "game/WaveReward.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"
#include "services/RemoteController.h"
#include "towers/TowerSpotController.h"

#include <algorithm>
#include <array>

namespace vyr {

void AchievementController::OnInitialize() {
    state_ = SaveGame().GetObject<AchieveState>(SAVE_AchievedStats);
    dirty_ = false;
    if (!state_) {
        state_.emplace();
        dirty_ = true;
    }
}

void AchievementController::Save() {
    if (!state_ || !dirty_) {
        return;
    }
    if (SaveGame().TrySetObject(SAVE_AchievedStats, *state_)) {
        dirty_ = false;
    }
}

namespace {

const vyr::GameSettings* SettingsIfAny() {
    const AppController* app = BaseGameController::AppController();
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

int AchievementController::GetNextRewardWave(const StageScript& stage, int waveZeroBased) const {
    const GameBalance* balance = BalanceIfAny();
    if (balance == nullptr) {
        return std::numeric_limits<int>::max();
    }
    return balance->waves.GetRewardWave(stage, std::max(waveZeroBased, CountWavesCleared()));
}

const WaveReward* AchievementController::GetNextReward(const StageScript& stage, int rewardWave) const {
    const GameBalance* balance = BalanceIfAny();
    return balance != nullptr ? balance->waves.GetWaveReward(stage, rewardWave, Remote()) : nullptr;
}

int AchievementController::GetPreviousRewardWave(const StageScript& stage, int rewardWave) const {
    const GameBalance* balance = BalanceIfAny();
    return balance != nullptr ? balance->waves.GetPreviousRewardWave(stage, rewardWave) : 0;
}

bool AchievementController::HandleWaveCounter(const StageScript& stage, int stageNumber, int waveZeroBased) {
    if (!state_ || waveZeroBased <= state_->rewardedUpToWave) {
        return false;
    }
    bool granted = false;
    if (const GameBalance* balance = BalanceIfAny()) {
        if (balance->waves.GetUnlock(stageNumber, waveZeroBased) == UnlockType::LOCATION && stage.spots) {
            granted = stage.spots->UnlockNextLocation(false);
        }
        const WaveReward* reward = balance->waves.GetWaveReward(stage, waveZeroBased - 1, Remote());
        MediumCurrencyController* currency = gameController ? gameController->mediumCurrency.get() : nullptr;
        if (reward != nullptr && reward->type == WaveReward::Type::MediumCurrency && currency != nullptr) {
            currency->GainCurrency(reward->mediumCurrency, MediumCurrencySource::BeatWave,
                                   std::to_string(waveZeroBased));
            granted = true;
        }
    }
    state_->rewardedUpToWave = waveZeroBased;
    MarkChanged();
    return granted;
}

void AchievementController::HandleBossCounter(bool giveBox) {
    PlayerController* player = gameController ? gameController->playerController.get() : nullptr;
    if (!state_ || player == nullptr) {
        return;
    }
    const int bosses = player->BossesDefeated();
    if (state_->rewardedUpToBoss >= bosses) {
        return;
    }
    const vyr::GameSettings* settings = SettingsIfAny();
    if (giveBox && settings != nullptr) {
        const std::optional<AchieveCount> reward = settings->achievements.GetBossReward(bosses);
        if (!reward) {
            DropBossBox(*player, bosses);
        } else if (!reward->rewardBox.empty()) {
            player->AddLootboxName(reward->rewardBox);
        }
    }
    state_->rewardedUpToBoss = bosses;
    MarkChanged();
}

void AchievementController::DropBossBox(PlayerController& player, int bossesDefeated) const {
    static_cast<void>(bossesDefeated);
    const vyr::GameSettings* settings = SettingsIfAny();
    if (settings == nullptr) {
        return;
    }
    const LootBoxData& boxes = settings->lootboxes;
    const CohortType low[] = {CohortType::GemsLow};
    const CohortType high[] = {CohortType::GemsHigh};
    const bool hasGame = static_cast<bool>(gameController);
    const LootboxDefinition& box = hasGame && gameController->IsCohort(low)    ? boxes.bossGems50
                                   : hasGame && gameController->IsCohort(high) ? boxes.bossGems100
                                                                               : boxes.bossDefeatedBox;
    player.AddLootboxName(box.Name());
}

} // namespace vyr
