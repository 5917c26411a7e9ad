/*
 * Connects the two reward tracks with the game controller. Videos reach the tracks through the
 * onReward event, which they subscribe to when initialised; a prize they earn comes back through
 * HandleReward and is passed on to the game controller.
 */
#include "meta/AdRewardsController.h"

#include "game/IGameController.h"

namespace vyr {

void AdRewardsController::Awake() {
    if (vyr::IGameController* controller = IGameController::gameController.context()) {
        controller->adRewards = this;
        controller->AddRestartListener(*this);
    }
}

void AdRewardsController::Start() {
    // A controller already held means that initialisation has taken place, so the records are not
    // loaded twice.
    if (!gameController) {
        if (vyr::IGameController* controller = IGameController::gameController.context()) {
            Initialize(*controller);
        }
    }
}

// Each run makes the tracks load their records again, replacing counts not yet saved.
void AdRewardsController::OnInitialize() {
    towerSpeedTrack.Initialize(*this);
    moneyTrack.Initialize(*this);
}

void AdRewardsController::Save() {
    // Listeners go first, so a change they make to a track is still written by this save.
    onSave.Invoke();
    towerSpeedTrack.SaveData();
    moneyTrack.SaveData();
}

void AdRewardsController::HandleReward(CurrencyType currencyType, int reward, ResourceItemType kind,
                                       const std::string& trackingName) const {
    if (vyr::IGameController* controller = IGameController::gameController.context()) {
        controller->HandleReward(currencyType, reward, kind, trackingName);
    }
}

BaseRewardTrack* AdRewardsController::GetReward(AdPlacement placement) {
    switch (placement) {
    case AdPlacement::TowerSpeedStart:
    case AdPlacement::TowerSpeedExtend:
        return &towerSpeedTrack;
    case AdPlacement::MoneyStart:
    case AdPlacement::MoneyExtend:
        return &moneyTrack;
    default:
        return nullptr;
    }
}

} // namespace vyr
