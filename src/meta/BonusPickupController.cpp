#include "meta/BonusPickupController.h"

namespace vyr {

void BonusPickupController::SetMoneyBagSpawnTime(DateTime time) {
    state.moneyBagSpawnTime = time;
    SetDirty();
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
