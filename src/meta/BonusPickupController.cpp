#include "meta/BonusPickupController.h"

#include "app/BaseGameController.h"
#include "services/RemoteController.h"

#include <algorithm>
#include <cstdint>

namespace vyr {

void BonusPickupController::SetMoneyBagSpawnTime(DateTime time) {
    state.moneyBagSpawnTime = time;
    SetDirty();
}

void BonusPickupController::OnMoneyBagRewarded() {
    // The bag's popup closes itself through its lazy screen.
    const RemoteController* remote = RemoteSettings();
    const float seconds = remote != nullptr ? remote->BonusPickupBalance().moneyBagCooldownTime : 0.0f;
    const DateTime now = BaseGameController::CurrentTime();
    SetMoneyBagSpawnTime(now.AddSecondsClamped(std::max(0.0f, seconds)));
}

void BonusPickupController::SetRouletteBagSpawnTime(DateTime time) {
    state.rouletteBagSpawnTime = time;
    SetDirty();
}

void BonusPickupController::SetMediumCurrencySpawnTime(DateTime time) {
    state.mediumCurrencySpawnTime = time;
    SetDirty();
}

void BonusPickupController::SetRouletteBagResetTime(DateTime time) {
    state.rouletteBagResetTime = time;
    SetDirty();
}

void BonusPickupController::SetRouletteBagsRemaining(int remaining) {
    state.rouletteBagsRemaining = remaining;
    SetDirty();
}

} // namespace vyr
