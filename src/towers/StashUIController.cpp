#include "towers/StashUIController.h"

#include "battle/RouletteButtonScript.h"
#include "lib/BigValue.h"
#include "towers/TrashScript.h"

namespace vyr {

void StashUIController::OnInitialize() {
    if (buttonRoulette) {
        buttonRoulette->Initialize(*this);
    }
}

void StashUIController::HandleUpdate() {
    if (buttonRoulette && buttonRoulette->enabled()) {
        buttonRoulette->HandleUpdate();
    }
}

void StashUIController::UpdateMoney(const BigValue& amount) {
    if (amount < BigValue(0.0)) {
        return;
    }
    onMoneyChanged.Invoke(amount.ValueString());
}

void StashUIController::ShowMoneyGained(const BigValue& amount) {
    if (amount > BigValue(0.0)) {
        onMoneyGained.Invoke(amount.ValueString());
    }
}

void StashUIController::UpdateRouletteCost(const BigValue& amount) {
    if (amount < BigValue(0.0)) {
        return;
    }
    onRouletteCostChange.Invoke(amount.ValueString());
}

void StashUIController::UpdateRouletteLevel(int level) {
    if (level >= 0) {
        onRouletteLevelChange.Invoke(level);
    }
}

void StashUIController::HandleTowerDragState(bool isDraggingTower, bool isStashFull) {
    if (trashcan) {
        trashcan->HandleTowerDragState(isDraggingTower, isStashFull);
    }
}

} // namespace vyr
