/*
 * Drives the stash bar: amounts arrive from outside and leave as text through events, while the
 * buy button and the merge marker are refreshed in HandleUpdate. Buying and dragging also steer
 * the bar's animator, and the purchase itself is left to the active stage.
 */
#include "towers/StashUIController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "game/AppContext.h"
#include "game/GameSettings.h"
#include "game/ICardController.h"
#include "game/IGameController.h"
#include "game/IStageScript.h"
#include "lib/BigValue.h"
#include "towers/AutoMergeController.h"
#include "towers/RouletteButtonScript.h"
#include "towers/TrashScript.h"

namespace vyr {

void StashUIController::OnInitialize() {
    if (buttonRoulette) {
        buttonRoulette->Initialize(*this);
    }
}

void StashUIController::HandleUpdate() {
    // A button script that has disabled itself, as it does on a stage without the roulette button,
    // is no longer updated.
    if (buttonRoulette && buttonRoulette->enabled()) {
        buttonRoulette->HandleUpdate();
    }
    if (!autoMergeVisuals) {
        return;
    }
    const IStageScript* stage = gameController ? gameController->stageActive.context() : nullptr;
    const AutoMergeController* autoMerge = gameController ? gameController->autoMerge.get() : nullptr;
    // The marker needs a stage that is no event stage as well as the switch; a missing controller,
    // stage or merge controller hides it.
    const bool show =
        stage != nullptr && !stage->IsEventStage() && autoMerge != nullptr && autoMerge->AutoMergeEnabled();
    // Switches the object only when its state differs, not on every frame.
    if (autoMergeVisuals->activeSelf() != show) {
        autoMergeVisuals->SetActive(show);
    }
}

void StashUIController::UpdateMoney(const BigValue& amount) {
    // A negative amount leaves the last text standing; 0 is still shown.
    if (amount < BigValue(0.0)) {
        return;
    }
    onMoneyChanged.Invoke(amount.ValueString());
}

void StashUIController::ShowMoneyGained(const BigValue& amount) {
    // Unlike the money display, a gain of exactly 0 raises nothing.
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

void StashUIController::UpdateRouletteLevel() {
    // Without a card controller the level shown before stays.
    if (gameController && gameController->cardController) {
        UpdateRouletteLevel(gameController->cardController.context()->GetRouletteLevel());
    }
}

void StashUIController::UnlockRouletteUpgrade() {
    if (buttonRoulette) {
        buttonRoulette->gameObject().SetActive(true);
    }
}

void StashUIController::BuyTower() {
    // Nothing is animated or bought unless the game runs, an application context exists and a
    // stage is active.
    if (!gameController || !gameController->IsRunning() || AppContext::Current() == nullptr ||
        !gameController->stageActive) {
        return;
    }
    // The press animation and the haptic feedback answer the press itself: neither depends on
    // whether the purchase succeeds.
    if (animator) {
        animator->SetTrigger("BuyTower");
    }
    gameController->stageActive->TryBuyTower();
    gameController->HapticFeedback(GameSettings().hapticSettings.roulettePressed);
}

void StashUIController::HandleTowerDragState(bool isDraggingTower, bool isStashFull) {
    if (trashcan) {
        trashcan->HandleTowerDragState(isDraggingTower, isStashFull);
    }
    if (animator) {
        // The flag is also set by a full stash, so it can be on when no tower is dragged.
        animator->SetBool("DraggingTower", isDraggingTower || isStashFull);
    }
}

} // namespace vyr
