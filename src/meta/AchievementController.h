#pragma once

#include "game/GameBehaviour.h"

#include <optional>

namespace vyr {

class IRemoteSettings;
class PlayerController;
class StageScript;
struct WaveReward;

// Achievements and wave rewards: how far the player has been rewarded, saved as "AchievedStats".
class AchievementController : public GameBehaviour {
public:
    struct AchieveState {
        static constexpr const char* RecordName = "AchieveState";
        int rewardedUpToBoss = 0;
        int rewardedUpToWave = 0;

        template <class V>
        void Visit(V& v) {
            v("rewardedUpToBoss", rewardedUpToBoss);
            v("rewardedUpToWave", rewardedUpToWave);
        }
    };

    static constexpr const char* SAVE_AchievedStats = "AchievedStats";

    // Writes the record when it changed.
    void Save();
    // The highest wave rewarded so far.
    int CountWavesCleared() const { return state_ ? state_->rewardedUpToWave : 0; }
    const std::optional<AchieveState>& State() const { return state_; }

    // The first reward wave of the stage at or after the larger of the wave and the rewarded one.
    int GetNextRewardWave(const StageScript& stage, int waveZeroBased) const;
    const WaveReward* GetNextReward(const StageScript& stage, int rewardWave) const;
    int GetPreviousRewardWave(const StageScript& stage, int rewardWave) const;
    // Once per wave passed: the wave's medium-currency reward; true when it was granted.
    bool HandleWaveCounter(const StageScript& stage, int stageNumber, int waveZeroBased);
    // Once per boss count: its box when giveBox, the count recorded either way.
    void HandleBossCounter(bool giveBox);
    // The default boss box of the player's cohort.
    void DropBossBox(PlayerController& player, int bossesDefeated) const;

protected:
    // Reads the record; a new one, marked changed, when there is none.
    void OnInitialize() override;

private:
    void MarkChanged() { dirty_ = true; }
    const IRemoteSettings* Remote() const;

    std::optional<AchieveState> state_;
    bool dirty_ = false;
};

} // namespace vyr
