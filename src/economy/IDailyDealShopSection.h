#pragma once

#include "economy/PremiumCurrencyController.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace vyr {

// The shop's daily-deal section as the gem controller and the shop page drive it. The section of
// cards/ fills it.
class IDailyDealShopSection : public GameBehaviour {
public:
    using Deals = std::vector<PremiumCurrencyController::DailyDealInfo>;

    virtual void UpdateDailyDeals(const Deals& dailyDealInfo, bool showAsNewDeal, bool newDailyDeal,
                                  int refreshCounter) = 0;
};

} // namespace vyr
