/*
 * Links a track's counting to its hub and to the saved record. A video arrives by the hub's
 * onReward, runs through HandleRewardsFor, AddOne and CheckReward, and ends in HandleReward, which
 * hands the prize back to the hub. Until Initialize has set the hub, saving and paying do nothing.
 */
#include "meta/BaseRewardTrack.h"

#include "lib/ISaveController.h"
#include "meta/AdRewardsController.h"

namespace vyr {

void BaseRewardTrack::Initialize(AdRewardsController& owner) {
    controller = &owner;
    // A second listener on the same hub would count each video twice.
    if (listeningTo_ != &owner) {
        if (listeningTo_ != nullptr) {
            listeningTo_->onReward.RemoveListener(rewardListener_);
        }
        rewardListener_ =
            owner.onReward.AddListener([this](AdPlacement placement) { HandleRewardsFor(placement); });
        listeningTo_ = &owner;
    }
    LoadState();
}

void BaseRewardTrack::LoadState() {
    if (controller == nullptr) {
        CreateNewState();
        return;
    }
    std::optional<BoosterRewardState> stored =
        controller->Store().GetObject<BoosterRewardState>(TrackingName());
    if (!stored) {
        CreateNewState();
        return;
    }
    state = *stored;
    isSaveDirty = false;
}

void BaseRewardTrack::CreateNewState() {
    state = BoosterRewardState{};
    isSaveDirty = true;
}

void BaseRewardTrack::SaveData() {
    if (!isSaveDirty || controller == nullptr) {
        return;
    }
    // A record that cannot be written stays dirty, so the next save tries again.
    if (controller->Store().TrySetObject(TrackingName(), state)) {
        isSaveDirty = false;
    }
}

void BaseRewardTrack::AddOne() {
    // Unlike count, this total is not reduced by a reward: with a goal of 3, four videos leave
    // count at 1 and totalEver at 4. The base call marks the record dirty for both.
    ++state.totalEver;
    AdRewardTracker::AddOne();
}

void BaseRewardTrack::HandleReward() {
    if (controller != nullptr) {
        const AdSettings::AdReward& data = Data();
        controller->HandleReward(data.CurrencyType, data.reward, ResourceItemType::Ads, TrackingName());
    }
}

const vyr::AdSettings& BaseRewardTrack::Settings() const {
    // Static, so the returned reference stays valid after the call.
    static const vyr::AdSettings defaults;
    return controller != nullptr && controller->gameController ? controller->AdSettings() : defaults;
}

} // namespace vyr
