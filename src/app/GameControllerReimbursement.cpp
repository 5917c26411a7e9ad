// The one-time compensations of players whose progress older versions took away.
#include "app/GameController.h"
#include "battle/StageController.h"
#include "lib/ISaveController.h"
#include "meta/PlayerController.h"

namespace vyr {

namespace {
constexpr const char* RecoveryBox = "Island2Recover";
constexpr int VisitedStagesForRecovery = 5;
} // namespace

void GameController::CheckForReimbursement(bool firstTimePlaying) {
    ISaveController& saveGame = SaveGame();
    if (stageController) {
        stageController->UpdateStagesVisited();
    }
    if (!firstTimePlaying && !saveGame.HasKey(SAVE_ReimbursementIsland2) && stageController &&
        playerController && stageController->StagesVisited > VisitedStagesForRecovery) {
        ReimburseIsland2();
        // The box goes into the same write as the mark, or a crash right after would lose it.
        playerController->Save();
    }
    saveGame.SetInt(SAVE_ReimbursementIsland2, 1);
    saveGame.Save();
}

void GameController::ReimburseIsland2() {
    if (playerController) {
        playerController->AddLootboxName(RecoveryBox);
    }
}

} // namespace vyr
