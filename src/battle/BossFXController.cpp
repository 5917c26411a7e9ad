/*
 * Turns the level manager's boss-wave calls into an overlay step and a path tint. OnBossStage
 * applies the tint, and either ending, through EndBoss, takes it back. The overlay and the stage
 * are looked up afresh on each call, and if one is absent the other is still handled.
 */
#include "battle/BossFXController.h"

#include "battle/StageScript.h"
#include "battle/UI_BossFX.h"
#include "game/IGameController.h"
#include "game/IInGameMenu.h"

namespace vyr {

UI_BossFX* BossFXController::UI() const {
    return gameController && gameController->inGameMenu ? gameController->inGameMenu->bossFX.get() : nullptr;
}

PathListScript* BossFXController::Path() const {
    return gameController && gameController->stageActive ? gameController->stageActive->CurrentPath()
                                                         : nullptr;
}

void BossFXController::OnBossStage() {
    if (UI_BossFX* overlay = UI()) {
        overlay->OnBossStage();
    }
    if (gameController && gameController->stageActive) {
        gameController->stageActive->SetPathColor(pathColorOverride);
    }
}

void BossFXController::OnBossDefeated() {
    EndBoss(&UI_BossFX::OnBossDefeated);
}

void BossFXController::OnPlayerLost() {
    EndBoss(&UI_BossFX::OnPlayerLost);
}

// The two endings differ in their overlay step alone, so it comes in as a member pointer.
void BossFXController::EndBoss(void (UI_BossFX::*overlayStep)()) {
    if (UI_BossFX* overlay = UI()) {
        (overlay->*overlayStep)();
    }
    if (gameController && gameController->stageActive) {
        gameController->stageActive->ResetPathColor();
    }
}

} // namespace vyr
