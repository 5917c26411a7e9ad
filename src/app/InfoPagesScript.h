#pragma once

#include "app/UIPageController.h"
#include "engine/Ref.h"
#include "game/GameBehaviour.h"

namespace vyr {

class AllyOverviewUI;
class AllyUnlockUI;
class CardComparisonUIController;
class CardInspectAnimScript;
class CardOverviewUIController;
class CardUpgradeScreen;
class CollectionUIController;
class LootboxOpeningScript;
class QuitConfirmationUI;
class SwitchCardUI;
class UIResourced;
class UI_QuickShop;
class UI_Shop;

// Holds the resident pages and is the parent of every lazily made screen.
class InfoPagesScript : public GameBehaviour {
public:
    engine::Ref<CollectionUIController> collectionUI;
    engine::Ref<CardComparisonUIController> cardComparisonUI;
    engine::Ref<CardOverviewUIController> cardOverview;
    engine::Ref<CardInspectAnimScript> cardInspect;
    engine::Ref<CardUpgradeScreen> cardUpgrade;
    engine::Ref<SwitchCardUI> switchTowers;
    engine::Ref<AllyOverviewUI> allyOverview;
    engine::Ref<AllyUnlockUI> allyUnlock;
    engine::Ref<UI_Shop> premiumCurrencyShopUI;
    engine::Ref<LootboxOpeningScript> lootboxOpen;
    engine::Ref<UI_QuickShop> getGems;
    engine::Ref<UIResourced> uIResourced;
    engine::Ref<QuitConfirmationUI> quitConfirmation;
    // The pages with one opener each (the tournament's start page).
    UIPageController pageController;

protected:
    // Registers the lazily loaded screens and initialises the opener's pages.
    void OnInitialize() override;
};

} // namespace vyr
