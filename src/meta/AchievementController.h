#pragma once

#include "app/GameBehaviour.h"

#include <optional>

namespace vyr {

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

protected:
    // Reads the record; a new one, marked changed, when there is none.
    void OnInitialize() override;

private:
    std::optional<AchieveState> state_;
    bool dirty_ = false;
};

} // namespace vyr
