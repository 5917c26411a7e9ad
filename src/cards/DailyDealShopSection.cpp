#include "cards/DailyDealShopSection.h"

#include "cards/CardUIController.h"
#include "cards/DailyDealCardUI.h"
#include "engine/GameObject.h"
#include "lib/AnimatorExtension.h"

#include <algorithm>

namespace vyr {

void DailyDealShopSection::OnInitialize() {
    if (cardController) {
        cardController->Initialize(*this);
    }
    for (const engine::Ref<DailyDealCardUI>& card : cards) {
        if (!card) {
            continue;
        }
        card->cardController = cardController;
        card->Initialize(*this);
    }
}

bool DailyDealShopSection::CheckForValidDeal(const Deals& dailyDealInfo, int refreshCounter) {
    return refreshCounter >= 1 && !dailyDealInfo.empty() && dailyDealInfo.front().card &&
           dailyDealInfo.front().card->cardID == CardID::INVALID;
}

void DailyDealShopSection::UpdateDailyDeals(const Deals& dailyDealInfo, bool showAsNewDeal, bool newDailyDeal,
                                            int refreshCounter) {
    cachedDealInfo = dailyDealInfo;
    gameObject().SetActive(CheckForValidDeal(dailyDealInfo, refreshCounter));
    if (newDailyDeal) {
        AnimatorExtension::SetTrigger(dailyDealAnimator.get(), dailyDealRefreshParameter);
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
