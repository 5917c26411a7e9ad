/*
 * Offers callers one abstract interface for opening, closing and querying information pages, on
 * top of the page stack it derives from. Apart from the reference to the top page, the class
 * declares only pure virtual calls, so a concrete class has to implement them before it can be
 * created. Page types are forward-declared, so a caller must include a page's own header before
 * using the pointer it gets back. Some pages can be fetched both as the full class and as an
 * interface type.
 */
#pragma once

#include "engine/Color.h"
#include "engine/Ref.h"
#include "game/CardID.h"
#include "game/LazyScreens.h"
#include "game/PageStack.h"
#include "game/UnlockType.h"

#include <functional>
#include <memory>
#include <string>

namespace vyr {

class AllyCardUI;
class BaseLootboxDefinition;
class CardComparisonUIController;
class CardOverviewUIController;
class CardState;
class CardUIScript;
class CardUpgradeScreen;
class CollectionUIController;
class ICardComparisonUIController;
class ICardOverviewUIController;
class ICollectionUIController;
class IUIResourced;
class InfoPagesScript;
class InfoPopup;
class SwitchCardUI;
class TowerCardState;
class UIResourced;
class UI_QuickShop;
class UI_Shop;
class IUI_Shop;
struct WaveInfo;

// The page opener as the subsystems see it: the top page, the resident pages and the openers they call.
// The information view of app/ fills it.
class IInfoScript : public PageStack {
public:
    // The top page; empty when no page is open.
    engine::Ref<InfoPopup> infoStack;

    virtual InfoPagesScript* Pages() const = 0;
    virtual UIResourced* ResourcedUI() const = 0;
    // The same registry as the subsystems see it.
    virtual IUIResourced* ResourcedUIView() const = 0;
    virtual UI_Shop* shopUI() const = 0;
    virtual UI_Shop* premiumCurrencyShopUI() const = 0;
    virtual UI_QuickShop* getGems() const = 0;
    // The resident pages of the pages holder; null when it has none.
    virtual CollectionUIController* collectionUI() const = 0;
    virtual CardComparisonUIController* cardComparisonUI() const = 0;
    virtual CardOverviewUIController* cardOverview() const = 0;
    // The same pages as the tutorial points on them.
    virtual ICollectionUIController* collectionTutorial() const = 0;
    virtual ICardComparisonUIController* cardComparisonTutorial() const = 0;
    virtual ICardOverviewUIController* cardOverviewTutorial() const = 0;
    // A caller that has not included the full UI_Shop class cannot convert a UI_Shop pointer to
    // this interface, so the view needs its own getter.
    virtual IUI_Shop* shopTutorial() const = 0;
    virtual CardUpgradeScreen* cardUpgrade() const = 0;
    virtual SwitchCardUI* switchTowers() const = 0;

    virtual bool IsShowingInfoPage() const = 0;
    virtual bool ShouldHoldLevelUp() const = 0;
    virtual bool IsVisible() const = 0;
    virtual void OpenInfoBox(bool withFlair, InfoPopup* showPage) = 0;
    virtual void CloseInfoBox(bool withFlair) = 0;
    // Takes a reference, so the caller must already have a page, whereas the pointer parameter of
    // OpenInfoBox can be null as far as the type goes.
    virtual void ShowModal(InfoPopup& incoming, bool shouldHide) = 0;
    // The screen is live or about to be (its loader holds the template).
    virtual bool IsScreenLoaded(LazyScreens screen) const = 0;

    virtual void PushMergeInfo() = 0;
    virtual void PushCreepInfo(engine::Color colour, const std::string& name, const std::string& info) = 0;
    virtual void PushCreepInfo(const WaveInfo& wave) = 0;
    virtual void PushRateUs() = 0;
    virtual void PushMoneyBonusOverview() = 0;
    virtual void PushTowerSpeedBonusOverview() = 0;
    virtual void PushTowerPickupInfo() = 0;
    virtual void PushDailyGemsReward() = 0;
    virtual void PushKickstart() = 0;
    virtual void PushFirstGems() = 0;
    virtual void PushPackOffer() = 0;
    virtual void PushMoneyBag() = 0;
    virtual void PushRouletteBag() = 0;
    virtual void PushMediumCurrencyBag() = 0;
    virtual void PushGDPR() = 0;
    virtual void PushAskName() = 0;
    virtual void PushLeaderboard() = 0;
    virtual void PushEventsUnlocked() = 0;
    virtual void HideKickstart() = 0;
    virtual void PushUnlockInfo(UnlockType unlockType) = 0;
    // Both states have the same type, so swapped arguments compile without a warning; the active
    // card goes first. The shared pointers let the receiver keep the states alive, while
    // selectedCard is a plain reference that carries no ownership.
    virtual void PushCardComparison(std::shared_ptr<TowerCardState> cardActive,
                                    std::shared_ptr<TowerCardState> cardComparison,
                                    CardUIScript& selectedCard) = 0;
    virtual void PushCardOverview(std::shared_ptr<CardState> cardActive, CardUIScript& selectedCard) = 0;
    virtual void PushAllyOverview(AllyCardUI& allyCard) = 0;
    virtual void PushAllyUnlock(CardID allyCardID) = 0;
    virtual void PushCardSwitch(CardUIScript& selectedCard) = 0;
    virtual void PushCardUpgrade(std::shared_ptr<CardState> card) = 0;
    // The two counts are adjacent ints and swap silently: cards first, then medium currency. The
    // callback is taken by value, so it can outlive the call and whatever it captures must live as
    // long; calling an empty std::function throws.
    virtual void PushInstantBuy(CardID cardID, int cardCount, int mediumCurrencyCount,
                                std::function<void()> onSuccessCallback) = 0;
    virtual void PushStatDetails(std::shared_ptr<TowerCardState> state) = 0;
    virtual void PushMediumCurrency() = 0;
    virtual void PushLootboxInfo(const BaseLootboxDefinition* definition) = 0;
    virtual void CloseCardInspection() = 0;
    virtual void OnCloseAllyOverview() = 0;
    virtual void OnCloseCardOverview() = 0;
};

} // namespace vyr
