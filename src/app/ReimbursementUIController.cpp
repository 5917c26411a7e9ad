/*
 * Shows and pays the two halves of a reimbursement. Opening the page works out the gems from the
 * legacy upgrade levels, refreshes both labels and enables the accept button. Accepting pays the
 * money through ReimbursementController and the gems through the premium controller, then closes
 * the page. The gems paid are the totalValue last calculated, so UpdateReimbursementValue has to
 * run before RedeemReimbursement.
 */
#include "app/ReimbursementUIController.h"

#include "app/GameController.h"
#include "app/ReimbursementController.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Button.h"
#include "game/GameSettings.h"
#include "game/PremiumShopData.h"
#include "lib/SetTextCore.h"
#include "lib/UtilityExtensions.h"
#include "services/AudioController.h"

namespace vyr {

namespace {

// What the player paid for levels 0 .. level - 1 of one legacy upgrade.
double BoughtLevels(const OldUpgradeData& upgrade, int level) {
    double sum = 0.0;
    // Level 3 adds the costs at indexes 0, 1 and 2; level 0 adds nothing.
    for (int i = 0; i < level; ++i) {
        sum += upgrade.GetCost(i);
    }
    return sum;
}

} // namespace

void ReimbursementUIController::OpenPage() {
    InfoPopup::OpenPage();
    UpdateReimbursementValue();
    if (buttonAccept) {
        // Accepting leaves the button disabled, so each opening has to enable it again.
        buttonAccept->SetInteractable(true);
    }
    if (const AudioController* audio = audioController()) {
        audio->PlayPopupSound(AudioController::PopUpSoundType::Default);
    }
}

engine::Routine ReimbursementUIController::_ShowInfoPopup() {
    // The short wait comes before the base routine, so the base popup's show sequence starts 0.1
    // seconds late.
    co_await engine::WaitForSeconds(0.1f);
    co_await InfoPopup::_ShowInfoPopup();
}

void ReimbursementUIController::CalculateReimbursementValue() {
    // Reset first, so a return for missing controllers or levels leaves no total from an earlier
    // opening.
    totalValue = BigValue();
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    if (premium == nullptr || !premium->levels) {
        return;
    }
    const PremiumShopLevels& levels = *premium->levels;
    const PremiumShopData& prices = GameSettings().premiumShop;
    const double sum = BoughtLevels(prices.towerStrength, levels.towerStrength) +
                       BoughtLevels(prices.towerSpeed, levels.towerSpeed) +
                       BoughtLevels(prices.worthBoss, levels.worthBoss) +
                       BoughtLevels(prices.worthEnemy, levels.worthEnemy) +
                       BoughtLevels(prices.currencySoft, levels.currencySoft) +
                       BoughtLevels(prices.currencyHard, levels.currencyHard);
    totalValue = BigValue(sum);
}

void ReimbursementUIController::UpdateReimbursementValue() {
    CalculateReimbursementValue();
    // The gem label is told on every update, but the money label is shown only when an amount is
    // owed and hidden otherwise.
    onChangeRewardValue.Invoke(totalValue.ValueString());
    if (!moneyText) {
        return;
    }
    const ReimbursementController* reimbursement =
        gameController ? gameController.full().reimbursement.get() : nullptr;
    if (reimbursement != nullptr && reimbursement->towerLossReimbursement > BigValue()) {
        moneyText->SetText(reimbursement->towerLossReimbursement.ValueString());
        UtilityExtensions::Show(moneyText.get());
    } else {
        UtilityExtensions::Hide(moneyText.get());
    }
}

void ReimbursementUIController::RedeemReimbursement() {
    if (buttonAccept) {
        // The disabled button marks a payment already taken: a second click before the popup has
        // closed returns here.
        if (!buttonAccept->interactable()) {
            return;
        }
        buttonAccept->SetInteractable(false);
    }
    if (gameController) {
        // The money half goes into the store first, so the gem half's write carries both.
        if (gameController.full().reimbursement) {
            gameController.full().reimbursement->RewardReimbursement();
        }
        if (gameController->premium) {
            gameController->premium.full().FinalizeReimbursement(totalValue);
        }
    }
    Close();
}

} // namespace vyr
