#pragma once

#include "game/GameBehaviour.h"

#include <optional>
#include <string>

namespace vyr {

class BigValue;
class IGameController;
class IRemoteSettings;
class PlayerController;
class IStageScript;
struct WaveReward;

// Achievements and wave rewards: how far the player has been rewarded, saved as "AchievedStats".
class AchievementController : public GameBehaviour {
public:
    struct AchieveState {
        static constexpr const char* RecordName = "AchieveState";
        // Kept in the record, not read.
        int rewardedUpToLevel = 1;
        int rewardedUpToBoss = 0;
        int rewardedUpToWave = -1;

        template <class V>
        void Visit(V& v) {
            v("rewardedUpToLevel", rewardedUpToLevel);
            v("rewardedUpToBoss", rewardedUpToBoss);
            v("rewardedUpToWave", rewardedUpToWave);
        }
    };

    static constexpr const char* SAVE_AchievedStats = "AchievedStats";

    // Writes the record when it changed.
    void Save();
    void SetDirty() { dirty_ = true; }
    // The boss count rewarded so far.
    int CountBossesDefeated() const { return state_ ? state_->rewardedUpToBoss : 0; }
    void SetCountBossesDefeated(int bosses);
    // The highest zero-based wave handled so far (-1: none).
    int CountWavesCleared() const { return state_ ? state_->rewardedUpToWave : -1; }
    void SetCountWavesCleared(int wave);
    const std::optional<AchieveState>& State() const { return state_; }

    // The first reward wave of the stage at or after the larger of the wave and the rewarded one.
    int GetNextRewardWave(const IStageScript& stage, int waveZeroBased) const;
    const WaveReward* GetNextReward(const IStageScript& stage, int rewardWave) const;
    int GetPreviousRewardWave(const IStageScript& stage, int rewardWave) const;
    // Once per wave passed: the wave's medium-currency reward; true when it was granted.
    bool HandleWaveCounter(const IStageScript& stage, int stageNumber, int waveZeroBased);
    // Once per boss count: its box when giveBox, the count recorded either way.
    void HandleBossCounter(bool giveBox);
    // The default boss box of the player's cohort.
    void DropBossBox(PlayerController& player, int bossesDefeated) const;
    // Grants a beaten wave's medium currency (its id "{wave}_{amount}") and shows it flying to the counter.
    void RewardMediumCurrency(const WaveReward& reward, int waveOneBased);
    // The gain's id: the beaten wave and the amount, "{wave}_{amount}".
    static std::string RewardDetail(int waveOneBased, const BigValue& amount);
    // Medium-currency particles from the goal display to the bottom bar's counter, and the amount over the
    // shop button.
    static void ShowMediumCurrencyGain(IGameController& game, int particles, int amount);

protected:
    // Reads the record; a new one, marked changed, when there is none.
    void OnInitialize() override;

private:
    const IRemoteSettings* Remote() const;

    std::optional<AchieveState> state_;
    bool dirty_ = false;
};

} // namespace vyr
