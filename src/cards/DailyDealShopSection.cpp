/*
 * Connects a list of deals to the card views by position: deal 0 goes to card 0, and that card's
 * button buys deal 0. Incoming deals are cached first, then drawn either at once or, for a new
 * daily deal, when RefreshCards runs later. The updateTimer flag holds the countdown still between
 * those two moments.
 */
#include "cards/DailyDealShopSection.h"

#include "cards/CardUIController.h"
#include "cards/DailyDealCardUI.h"
#include "economy/UI_Shop.h"
#include "engine/GameObject.h"
#include "game/IGameController.h"
#include "game/IInfoScript.h"
#include "lib/AnimatorExtension.h"
#include "lib/SetTextCore.h"

#include <algorithm>

namespace vyr {

void DailyDealShopSection::OnInitialize() {
    // The pool comes first because each card spawns its view from it while initialising.
    if (cardController) {
        cardController->Initialize(*this);
    }
    for (std::size_t i = 0; i < cards.size(); ++i) {
        DailyDealCardUI* card = cards[i].get();
        if (card == nullptr) {
            continue;
        }
        // The index is copied into the callback, so it stays fixed as the loop goes on. An empty
        // slot is skipped without shifting the others: with slot 0 empty, slot 1 still buys deal
        // 1.
        card->startPurchaseDelegate = [this, index = static_cast<int>(i)] { PurchaseDailyDeal(index); };
        card->cardController = cardController;
        card->Initialize(*this);
    }
}

PremiumCurrencyController* DailyDealShopSection::Premium() const {
    return gameController ? gameController->premium.get() : nullptr;
}

UI_Shop* DailyDealShopSection::Shop() const {
    return gameController && gameController->infoBox ? gameController->infoBox->shopUI() : nullptr;
}

void DailyDealShopSection::HandleUpdate() {
    GameBehaviour::HandleUpdate();
    if (updateTimer && textSetterTime) {
        if (const PremiumCurrencyController* premium = Premium()) {
            textSetterTime->SetText(premium->GetDailyDealCountdownTime());
        }
    }
}

void DailyDealShopSection::PurchaseDailyDeal(int index) {
    PremiumCurrencyController* premium = Premium();
    if (premium == nullptr) {
        return;
    }
    // Only a lack of currency is handled here; other results leave the shop as it is.
    if (premium->TryPurchaseDailyDeal(index) == DailyDealPurchaseResult::CantAfford) {
        if (UI_Shop* shop = Shop()) {
            shop->CantAfford(CurrencyType::Medium);
        }
    }
}

bool DailyDealShopSection::CheckForValidDeal(const Deals& dailyDealInfo, int refreshCounter) {
    // Only the first deal is examined, and it stands for the whole list. A counter of 0 hides the
    // section even when deals are present.
    return refreshCounter >= 1 && !dailyDealInfo.empty() && dailyDealInfo.front().card &&
           dailyDealInfo.front().card->cardID == CardID::INVALID;
}

void DailyDealShopSection::UpdateDailyDeals(const Deals& dailyDealInfo, bool showAsNewDeal, bool newDailyDeal,
                                            int refreshCounter) {
    cachedDealInfo = dailyDealInfo;
    gameObject().SetActive(CheckForValidDeal(dailyDealInfo, refreshCounter));
    if (newDailyDeal) {
        AnimatorExtension::SetTrigger(dailyDealAnimator.get(), dailyDealRefreshParameter);
        // The old cards and countdown stay on screen until RefreshCards sets the flag again.
        updateTimer = false;
    } else {
        RefreshCards();
    }
    if (newSticker) {
        newSticker->SetActive(showAsNewDeal);
    }
}

void DailyDealShopSection::RefreshCards() {
    // Fewer deals than cards leaves the spare cards as they were rather than reading past the list.
    const std::size_t shown = std::min(cards.size(), cachedDealInfo.size());
    for (std::size_t i = 0; i < shown; ++i) {
        if (cards[i]) {
            cards[i]->UpdateDailyDeal(cachedDealInfo[i]);
        }
    }
    updateTimer = true;
}

} // namespace vyr
