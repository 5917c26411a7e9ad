#pragma once

#include "game/AdSettings.h"
#include "meta/AdRewardTracker.h"
#include "meta/BoosterRewardState.h"

#include <string>

namespace vyr {

class AdRewardsController;

// A boost's reward track, saved under its tracking name and paid through the reward hub.
class BaseRewardTrack : public AdRewardTracker<BoosterRewardState> {
public:
    // The hub that holds the track; null until Initialize.
    AdRewardsController* controller = nullptr;

    virtual std::string TrackingName() const = 0;
    virtual const AdSettings::AdReward& Data() const = 0;
    virtual void CreateNewState();
    virtual void TestSaveLoad() {}

    int RewardGoal() const override { return Data().rvsNeeded; }
    void AddOne() override;
    void HandleReward() override;

    // Keeps the hub, counts its videos (listening once however often it is called) and loads the record.
    void Initialize(AdRewardsController& owner);
    // The stored record, or a new one at 0 that the next save writes.
    void LoadState();
    // Writes the record only when it changed.
    void SaveData();

protected:
    // The hub's advertisement settings.
    const vyr::AdSettings& Settings() const;

private:
    AdRewardsController* listeningTo_ = nullptr;
    engine::ListenerId rewardListener_ = 0;
};

} // namespace vyr
