/*
 * Polls the premium currency controller for the gift box's state and switches the option's parts
 * to match. SetStateVisuals picks the active or inactive half first, then one of three button
 * containers within the active half.
 */
#include "cards/LootboxShopOptionGiftBox.h"

#include "cards/LootboxStyling.h"
#include "economy/PremiumCurrencyController.h"
#include "game/IGameController.h"
#include "lib/SetTextCore.h"

namespace vyr {

void LootboxShopOptionGiftBox::HandleUpdate() {
    LootboxShopOption::HandleUpdate();
    // Without the controller the visuals stay as they were last set.
    const PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    if (premium == nullptr) {
        return;
    }
    const GiftLootboxState state = premium->GetGiftLootboxState();
    SetStateVisuals(state);
    if (state == GiftLootboxState::Unavailable && inactiveCountdownText) {
        inactiveCountdownText->SetText(premium->GetGiftCountdownTime());
    }
}

void LootboxShopOptionGiftBox::SetStateVisuals(GiftLootboxState state) {
    const bool available = state == GiftLootboxState::RV || state == GiftLootboxState::Free;
    LootboxStyling::Show(optionActive, available);
    LootboxStyling::Show(optionInactive, !available);
    if (!available) {
        return;
    }
    // Video readiness is asked for only in the RV state. For example, RV with no ready video gives
    // video = false, so only the offline container shows.
    const bool video =
        state == GiftLootboxState::RV && gameController && LootboxStyling::GiftVideoReady(*gameController);
    LootboxStyling::Show(buttonContainerFree, state == GiftLootboxState::Free);
    LootboxStyling::Show(buttonContainerRV, state == GiftLootboxState::RV && video);
    LootboxStyling::Show(buttonContainerRVOffline, state == GiftLootboxState::RV && !video);
}

} // namespace vyr
