#pragma once

#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/CardID.h"
#include "game/GameBehaviour.h"
#include "game/IInfoScript.h"
#include "game/LazyScreens.h"
#include "game/PageStack.h"
#include "game/UnlockType.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Transform;
} // namespace engine

namespace vyr {

class AllyCardUI;
class AllyOverviewUI;
class AllyUnlockUI;
class BaseLootboxDefinition;
class CardComparisonUIController;
class CardInspectAnimScript;
class CardOverviewUIController;
class CardState;
class CardUIScript;
class CardUpgradeScreen;
class CollectionUIController;
class InfoPagesScript;
class InfoPopup;
class LootboxOpeningScript;
class SwitchCardUI;
class TowerCardState;
class UI_QuickShop;
class StageScript;
class TournamentController;
class UIResourced;
class UI_Shop;
class WaveUIController;
struct WaveInfo;

// What every page shares: the dimmed background, the flair, the top of the page stack, and the openers
// of the individual screens.
class InfoScript : public GameBehaviour, public IInfoScript {
public:
    InfoScript();

    bool _isVisible = false;
    engine::Ref<engine::Animator> _animator;
    // The dim background behind the pages: shown while the background is.
    engine::Ref<engine::Image> backgroundImage;
    // Raised at initialisation with the bottom bar's currency-particle target.
    engine::Event<engine::Transform*> onSetGemTarget;
    engine::Ref<engine::GameObject> backgroundFlair;
    std::vector<engine::Ref<engine::GameObject>> onStartEnable;
    std::vector<engine::Ref<engine::GameObject>> onStartDisable;
    // The tag of the direct children that start hidden.
    static constexpr const char* DisabledOnStartTag = "UI Disabled On Start";
    engine::Ref<engine::Animator> termsAndConditionsAnimator;
    bool showingTermsAndConditions = false;
    bool showingMoneyBonusOverview = false;
    bool showingTowerSpeedBonusOverview = false;
    // The stage whose start information holds new pages back; set by the game controller.
    engine::Ref<StageScript> activeStage;
    // Its end opens the tournament reward screen; set by the game controller.
    engine::Ref<TournamentController> tournamentController;

    // Collects the two start lists from the direct children (done with the scene): a child tagged
    // DisabledOnStartTag starts hidden, every other one shown.
    void FindSceneLinks();

    InfoPagesScript* Pages() const override;
    UI_Shop* shopUI() const override;
    // The resident pages of the pages holder; null when it has none.
    CollectionUIController* collectionUI() const override;
    CardComparisonUIController* cardComparisonUI() const override;
    CardOverviewUIController* cardOverview() const override;
    ICollectionUIController* collectionTutorial() const override;
    IUI_Shop* shopTutorial() const override;
    ICardComparisonUIController* cardComparisonTutorial() const override;
    ICardOverviewUIController* cardOverviewTutorial() const override;
    CardInspectAnimScript* cardInspect() const;
    CardUpgradeScreen* cardUpgrade() const override;
    SwitchCardUI* switchTowers() const override;
    AllyOverviewUI* allyOverview() const;
    AllyUnlockUI* allyUnlock() const;
    UI_Shop* premiumCurrencyShopUI() const override { return shopUI(); }
    LootboxOpeningScript* lootboxOpen() const;
    UI_QuickShop* getGems() const override;
    UIResourced* ResourcedUI() const override;
    IUIResourced* ResourcedUIView() const override;
    WaveUIController* WaveUI() const;

    bool IsShowingInfoPage() const override;
    bool ShouldHoldLevelUp() const override;
    bool AreIndicatorsVisible() const;
    bool IsVisible() const override { return _isVisible; }
    // False while the active stage still shows its start information.
    bool CanPushInfo() const;
    void OpenInfoBox(bool withFlair, InfoPopup* showPage) override;
    void CloseInfoBox(bool withFlair) override;
    void ShowModal(InfoPopup& incoming, bool shouldHide) override;
    // The page is in the stack beneath the top page.
    bool IsCovered(const InfoPopup& page) const;

    // The stack as its pages see it.
    InfoPopup* StackTop() const override { return infoStack.get(); }
    void SetStackTop(InfoPopup* page) override;
    bool ShowsInfoPage() const override { return IsShowingInfoPage(); }
    bool Covers(const InfoPopup& page) const override { return IsCovered(page); }
    void StackModal(InfoPopup& incoming, bool shouldHide) override { ShowModal(incoming, shouldHide); }
    void OpenView(bool withFlair, InfoPopup* showPage) override { OpenInfoBox(withFlair, showPage); }
    void CloseView(bool withFlair) override { CloseInfoBox(withFlair); }
    void ShowBackground();
    void ShowBackgroundFlair();
    void HideBackgrounds(bool withFlair);
    // Only while a top page exists.
    int GetModalCount() const;

    void HandleUpdate() override;

    // Openers of the lazily loaded screens.
    void PushGoalCompleted();
    void PushTournamentReward();
    void PushMergeInfo() override;
    void PushCreepInfo(engine::Color colour, const std::string& name, const std::string& info) override;
    // By the wave's resistance: the flying or armoured notice, or the enemy info in the visual's colour.
    void PushCreepInfo(const WaveInfo& wave) override;
    // Not while the pack offer is live.
    void PushRetryBossInfo(const std::string& bossHealth);
    void PushRateUs() override;
    void PushMoneyBonusOverview() override;
    void PushTowerSpeedBonusOverview() override;
    void PushTowerPickupInfo() override;
    void PushDailyGemsReward() override;
    void PushKickstart() override;
    void PushFirstGems() override;
    void PushReimbursement();
    void PushPackOffer() override;
    void PushMoneyBag() override;
    void PushRouletteBag() override;
    void PushMediumCurrencyBag() override;
    void PushGDPR() override;
    void PushAskName() override;
    void PushLeaderboard() override;
    void CloseLeaderboard();
    void PushEventsUnlocked() override;
    void PushEventAnnouncement();
    void PushTermsAndConditions();
    void HideTermsAndConditions();
    void HideRetryBossInfo();
    void HideKickstart() override;
    void HideMoneyBonusOverview();
    void HideTowerSpeedBonusOverview();
    // Not while the lootbox page is requested or visible, while retrieved purchases wait to be shown,
    // or while the retrieved-purchases, permission or consent screen is loaded.
    void PushLootboxOpen();
    void PushUnlockInfo(UnlockType unlockType) override;
    void PushPremiumCurrencyShop();
    void PushCollection();
    // The card pages open once the card inspection has carried the tapped card to them.
    void PushCardComparison(std::shared_ptr<TowerCardState> cardActive,
                            std::shared_ptr<TowerCardState> cardComparison,
                            CardUIScript& selectedCard) override;
    void PushCardOverview(std::shared_ptr<CardState> cardActive, CardUIScript& selectedCard) override;
    void PushAllyOverview(AllyCardUI& allyCard) override;
    void PushAllyUnlock(CardID allyCardID) override;
    // Not while the tutorial blocks this card.
    void PushCardSwitch(CardUIScript& selectedCard) override;
    void PushCardUpgrade(std::shared_ptr<CardState> card) override;
    void PushInstantBuy(CardID cardID, int cardCount, int mediumCurrencyCount,
                        std::function<void()> onSuccessCallback) override;
    void PushStatDetails(std::shared_ptr<TowerCardState> state) override;
    // Initialises the screen on every call, also while it is live.
    void PushMediumCurrency() override;
    void PushLootboxInfo(const BaseLootboxDefinition* definition) override;
    void RequestPermission(std::function<void()> accept, std::function<void()> reject);
    // The card overview's selection callback on the switch path.
    void SwitchCards(std::shared_ptr<CardState> cs);
    // The ally overview's selection callback; it does nothing.
    void SwitchAlly(std::shared_ptr<CardState> ally);
    void HideOfflineEarningsInfo();
    void RewardOfflineEarningsDouble();
    // A live boost overview is granting its boost.
    bool IsAddingBoost();
    void CloseCardInspection() override;
    void AbortCardInspection();
    // Called by the ally and card overviews when they close.
    void OnCloseAllyOverview() override;
    void OnCloseCardOverview() override;
    bool IsShowingMoneyBonusOverview() const;
    bool IsShowingTowerSpeedBonusOverview() const;
    void DisableTowerUpgradeButtons();
    // The screen is live or about to be (its loader holds the template).
    bool IsScreenLoaded(LazyScreens screen) const override;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void Awake() override;
    void OnInitialize() override;

private:
    bool IsShowingInfoPage(bool withTutorial) const;
    void RequestLazyPage(LazyScreens screen);
    void CloseLazyScreen(LazyScreens screen);
    InfoPopup* GetLazyScreen(LazyScreens screen, bool load, bool initialize);
    // Runs `open` once the card inspection has presented the card, or at once without an inspection.
    template <class Card>
    void InspectThen(Card& card, std::function<void()> open);
    void RefreshCollectionIfVisible() const;
    engine::Routine _ShowTermsAndConditions();
    engine::Routine _ShowGDPR();
};

} // namespace vyr
