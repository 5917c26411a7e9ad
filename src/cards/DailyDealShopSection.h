#pragma once

#include "economy/IDailyDealShopSection.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "lib/AnimatorParameter.h"

#include <vector>

namespace engine {
class Animator;
class GameObject;
} // namespace engine

namespace vyr {

class CardUIController;
class DailyDealCardUI;
class SetTextCore;
class UI_Shop;

// The shop's daily-deal section: the deal cards, the countdown and the new-deals marker. The deals
// themselves are generated, kept and sold by the gem controller.
class DailyDealShopSection : public IDailyDealShopSection {
public:
    engine::Ref<SetTextCore> textSetterTime;
    engine::Ref<CardUIController> cardController;
    engine::Ref<engine::GameObject> newSticker;
    engine::Ref<engine::Animator> dailyDealAnimator;
    AnimatorParameter dailyDealRefreshParameter{"Refresh"};
    std::vector<engine::Ref<DailyDealCardUI>> cards;
    Deals cachedDealInfo;
    bool updateTimer = true;

    void UpdateDailyDeals(const Deals& dailyDealInfo, bool showAsNewDeal, bool newDailyDeal,
                          int refreshCounter) override;
    // False for deals converted from an older save, which still carry their card's id.
    static bool CheckForValidDeal(const Deals& dailyDealInfo, int refreshCounter);
    // Also called by the "Refresh" animation when the cards are to change.
    void RefreshCards();
    // A card's buy button: buys deal `index`, or moves the shop to its medium-currency section.
    void PurchaseDailyDeal(int index);
    // The countdown, every frame the shop shows unless a refresh animation runs.
    void HandleUpdate() override;

    PremiumCurrencyController* Premium() const;
    UI_Shop* Shop() const;

protected:
    void OnInitialize() override;
};

} // namespace vyr
