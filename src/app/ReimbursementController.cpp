/*
 * Works out the money owed for lost towers at start and pays it on request. The persisted flag
 * decides whether anything is owed, while the amount lives only in memory between OnInitialize and
 * RewardReimbursement.
 */
#include "app/ReimbursementController.h"

#include "app/InfoScript.h"
#include "battle/StageScript.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"

namespace vyr {

void ReimbursementController::SetReimburseTowerLoss(bool reimburse) {
    state.reimburseTowerLoss = reimburse;
    SetDirty();
}

void ReimbursementController::RewardReimbursement() {
    IGameController& controller = *gameController;
    if (towerLossReimbursement > BigValue()) {
        controller.GainMoney(towerLossReimbursement);
        towerLossReimbursement = BigValue(); // paid: a second call pays nothing
    }
    // The flag is cleared even when no amount was worked out, and before SaveData, so the saved
    // record no longer asks for a payment.
    SetReimburseTowerLoss(false);
    SaveData();
    if (StageScript* stage = controller.stageActive.get()) {
        stage->Save(false);
    }
}

void ReimbursementController::OnInitialize() {
    // The base goes first, so the persisted state is in place before the flag is read.
    PersistedGameBehaviour<ReimbursmentState>::OnInitialize();
    if (!state.reimburseTowerLoss) {
        return;
    }
    IGameController& controller = *gameController;
    if (StageScript* stage = controller.stageActive.get()) {
        towerLossReimbursement =
            BigValue(static_cast<double>(GameSettings().reimbursement.towerReimbursementCount));
        // The amount is the tower count times the active stage's roulette price: 4 towers at a
        // price of 50 give 200. Without an active stage it stays at its default.
        towerLossReimbursement.MultiplyValue(stage->GetRoulettePrice());
    }
    if (InfoScript* info = controller.infoBox.get()) {
        info->PushReimbursement();
    }
}

} // namespace vyr
