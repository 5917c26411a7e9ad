/*
 * Opens, stacks and closes the game's popup pages over one shared background. Resident pages are
 * reached through the in-game menu's page holder and the others through the lazy screen registry;
 * a lookup gives null while a link on the way is missing. Many Push methods only request a page,
 * while those with data to pass fill the page before showing it. infoStack holds the top page,
 * with covered pages linked beneath it through over, and _isVisible follows the background. Both
 * feed IsShowingInfoPage, which holds back further popups.
 */
#include "app/InfoScript.h"

#include "app/BottomGUIController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/QuitConfirmationUI.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/EnemyInfoScript.h"
#include "battle/RetryBossScript.h"
#include "battle/StageScript.h"
#include "battle/WaveUIController.h"
#include "cards/AllyCardUI.h"
#include "cards/AllyOverviewUI.h"
#include "cards/AllyUnlockUI.h"
#include "cards/BoonController.h"
#include "cards/CardComparisonUIController.h"
#include "cards/CardInspectAnimScript.h"
#include "cards/CardOverviewUIController.h"
#include "cards/CardUIScript.h"
#include "cards/CardUpgradeScreen.h"
#include "cards/CollectionUIController.h"
#include "cards/LootboxOpeningScript.h"
#include "cards/SwitchCardUI.h"
#include "cards/UI_LootboxInfo.h"
#include "economy/Purchaser.h"
#include "economy/UI_InstantBuy.h"
#include "economy/UI_MediumCurrency.h"
#include "economy/UI_QuickShop.h"
#include "economy/UI_Shop.h"
#include "engine/Animator.h"
#include "engine/Image.h"
#include "engine/Transform.h"
#include "game/ArtSettings.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/InfoPopup.h"
#include "game/TowerColor.h"
#include "game/WaveInfo.h"
#include "lib/DevLog.h"
#include "meta/BonusOverviewScript.h"
#include "meta/OfflineEarningsUIScript.h"
#include "meta/TournamentController.h"
#include "services/AudioController.h"
#include "services/LocalizationChange.h"
#include "services/RequestPermissionScript.h"
#include "towers/CardState.h"
#include "towers/UI_StatDetails.h"
#include "towers/UI_UnlockPopup.h"
#include "tutorial/TutorialController.h"

#include <exception>
#include <string>
#include <utility>

namespace vyr {

namespace {
constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "Hide";

// A screen without a LazyScreens value, fetched with loading; nothing without a registry.
template <class T>
T* TypedScreen(UIResourced* registry, UIResourced::LazyPopup<T> UIResourced::*loader, const char* name,
               bool initialize) {
    // Callers pass initialize as false when they go on to call an Initialize overload with
    // arguments of their own, and true when the plain one is enough.
    return registry != nullptr ? registry->TryGetInstance(registry->*loader, name, true, initialize)
                               : nullptr;
}

// Member is deduced from the pointer to member, so one helper serves every Ref field of the
// holder. Page has to be named by the caller because it appears only as the return type.
template <class Page, class Member>
Page* PageOf(InfoPagesScript* pages, Member InfoPagesScript::*field) {
    return pages != nullptr ? (pages->*field).get() : nullptr;
}
} // namespace

InfoScript::InfoScript() = default;

void InfoScript::Awake() {
    for (const auto& object : onStartEnable) {
        if (object) {
            object->SetActive(true);
        }
    }
    // Disabling comes second, so an object that stands in both lists ends up inactive.
    for (const auto& object : onStartDisable) {
        if (object) {
            object->SetActive(false);
        }
    }
}

// Sorts the direct children into the two lists by tag; deeper descendants are not visited.
// Clearing first keeps a repeated call from adding duplicates. No object is switched here: Awake
// does that from the lists, so they must be filled before it runs.
void InfoScript::FindSceneLinks() {
    onStartEnable.clear();
    onStartDisable.clear();
    for (int i = 0; i < transform().childCount(); ++i) {
        engine::GameObject& child = transform().GetChild(i)->gameObject();
        (child.CompareTag(DisabledOnStartTag) ? onStartDisable : onStartEnable).emplace_back(child);
    }
}

void InfoScript::OnInitialize() {
    InfoPagesScript* pages = Pages();
    const auto init = [this](GameBehaviour* component) {
        if (component != nullptr) {
            component->Initialize(*this);
        }
    };
    // The holder goes first because its own setup initialises the screen registry, ahead of the
    // pages below.
    init(pages);
    init(shopUI());
    init(collectionUI());
    init(cardComparisonUI());
    init(lootboxOpen());
    init(cardOverview());
    init(allyOverview());
    init(allyUnlock());
    init(getGems());
    // Listeners receive null when the menu or its bottom bar is missing, so they must accept a
    // null target.
    const IInGameMenu* menu = gameController->Menu();
    onSetGemTarget.Invoke(menu != nullptr && menu->bottomGUI ? menu->bottomGUI->currencyParticlesTarget.get()
                                                             : nullptr);
    init(cardInspect());
    init(cardUpgrade());
    init(switchTowers());
    init(pages != nullptr ? pages->quitConfirmation.get() : nullptr);
}

// Walks from the game controller to the menu to the page holder on every call and caches nothing.
// Each page accessor below goes through here, so its result can be null and has to be tested
// before use.
InfoPagesScript* InfoScript::Pages() const {
    const IGameController* controller = gameController.context();
    const IInGameMenu* menu = controller != nullptr ? controller->Menu() : nullptr;
    return menu != nullptr ? menu->infoPages.get() : nullptr;
}

UI_Shop* InfoScript::shopUI() const {
    return PageOf<UI_Shop>(Pages(), &InfoPagesScript::premiumCurrencyShopUI);
}
CollectionUIController* InfoScript::collectionUI() const {
    return PageOf<CollectionUIController>(Pages(), &InfoPagesScript::collectionUI);
}
CardComparisonUIController* InfoScript::cardComparisonUI() const {
    return PageOf<CardComparisonUIController>(Pages(), &InfoPagesScript::cardComparisonUI);
}
CardOverviewUIController* InfoScript::cardOverview() const {
    return PageOf<CardOverviewUIController>(Pages(), &InfoPagesScript::cardOverview);
}
ICollectionUIController* InfoScript::collectionTutorial() const {
    return collectionUI();
}
IUI_Shop* InfoScript::shopTutorial() const {
    return shopUI();
}
ICardComparisonUIController* InfoScript::cardComparisonTutorial() const {
    return cardComparisonUI();
}
ICardOverviewUIController* InfoScript::cardOverviewTutorial() const {
    return cardOverview();
}
CardInspectAnimScript* InfoScript::cardInspect() const {
    return PageOf<CardInspectAnimScript>(Pages(), &InfoPagesScript::cardInspect);
}
CardUpgradeScreen* InfoScript::cardUpgrade() const {
    return PageOf<CardUpgradeScreen>(Pages(), &InfoPagesScript::cardUpgrade);
}
SwitchCardUI* InfoScript::switchTowers() const {
    return PageOf<SwitchCardUI>(Pages(), &InfoPagesScript::switchTowers);
}
AllyOverviewUI* InfoScript::allyOverview() const {
    return PageOf<AllyOverviewUI>(Pages(), &InfoPagesScript::allyOverview);
}
AllyUnlockUI* InfoScript::allyUnlock() const {
    return PageOf<AllyUnlockUI>(Pages(), &InfoPagesScript::allyUnlock);
}
LootboxOpeningScript* InfoScript::lootboxOpen() const {
    return PageOf<LootboxOpeningScript>(Pages(), &InfoPagesScript::lootboxOpen);
}
UI_QuickShop* InfoScript::getGems() const {
    return PageOf<UI_QuickShop>(Pages(), &InfoPagesScript::getGems);
}

UIResourced* InfoScript::ResourcedUI() const {
    InfoPagesScript* pages = Pages();
    return pages != nullptr ? pages->uIResourced.get() : nullptr;
}

IUIResourced* InfoScript::ResourcedUIView() const {
    return ResourcedUI();
}

WaveUIController* InfoScript::WaveUI() const {
    const IInGameMenu* menu = gameController ? gameController->Menu() : nullptr;
    return menu != nullptr ? menu->waveUI.get() : nullptr;
}

bool InfoScript::IsShowingInfoPage() const {
    return IsShowingInfoPage(false);
}

bool InfoScript::ShouldHoldLevelUp() const {
    return IsShowingInfoPage(true);
}

// True when anything should hold back another popup, not just when a page is open: a stacked page,
// the wave indicators, the background, the stage's info delay or the game's info view. With an
// empty stack and a stage whose delayInfo is 0.5, CanPushInfo is false and this still gives true.
// withTutorial adds a running tutorial, which counts for ShouldHoldLevelUp but not for the plain
// overload.
bool InfoScript::IsShowingInfoPage(bool withTutorial) const {
    if (infoStack || AreIndicatorsVisible() || _isVisible) {
        return true;
    }
    const IGameController* controller = gameController.context();
    if (withTutorial && controller != nullptr && controller->tutorialController &&
        controller->tutorialController->IsTutorial()) {
        return true;
    }
    return !CanPushInfo() || (controller != nullptr && controller->IsInfoView());
}

bool InfoScript::AreIndicatorsVisible() const {
    const WaveUIController* wave = WaveUI();
    return wave != nullptr && wave->AreIndicatorsVisible();
}

bool InfoScript::CanPushInfo() const {
    // No active stage counts as no delay, and a delay of exactly zero already allows a page.
    return !activeStage || activeStage->delayInfo <= 0.0f;
}

// A null showPage raises the background without touching the stack, as the terms screen does. A
// given page replaces the top outright and is not linked to the old one; ShowModal is the way in
// that keeps a chain of covered pages.
void InfoScript::OpenInfoBox(bool withFlair, InfoPopup* showPage) {
    if (showPage != nullptr) {
        if (infoStack && infoStack->IsRequestedOrVisible()) {
            DevLog::Log(this, "InfoStack: {0} open when opening new screen: {1} pages in stack.",
                        infoStack->gameObject().Name(), GetModalCount());
        }
        infoStack = showPage;
    }
    if (gameController) {
        gameController->OpenInfoBox();
    }
    ShowBackground();
    if (withFlair) {
        ShowBackgroundFlair();
    }
}

// Clears _isVisible through HideBackgrounds but leaves infoStack as it is. While a page remains
// there, IsShowingInfoPage stays true, so the stack has to be updated separately, for instance
// through SetStackTop.
void InfoScript::CloseInfoBox(bool withFlair) {
    if (gameController) {
        gameController->CloseInfoBox();
    }
    HideBackgrounds(withFlair);
}

// With B on top of A, showing A or B again returns at once, while a new page C is handed to B's
// HideFor.
void InfoScript::ShowModal(InfoPopup& incoming, bool shouldHide) {
    // A page already in the chain is never linked again: that would close the chain into a loop.
    if (infoStack == &incoming || IsCovered(incoming)) {
        return;
    }
    // Only an empty stack takes the page directly. Otherwise the current top is told which page is
    // coming and whether to hide, and infoStack is not assigned here.
    if (infoStack) {
        infoStack->HideFor(incoming, shouldHide);
    } else {
        infoStack = incoming;
    }
}

void InfoScript::ShowBackground() {
    _isVisible = true;
    if (backgroundImage) {
        backgroundImage->SetEnabled(true);
    }
    if (_animator) {
        // A pending Hide is dropped before Show is set, so closing and reopening in quick
        // succession does not leave both requests waiting in the animator. HideBackgrounds does
        // the same the other way round.
        _animator->ResetTrigger(HideTrigger);
        _animator->SetTrigger(ShowTrigger);
    }
}

void InfoScript::ShowBackgroundFlair() {
    if (backgroundFlair) {
        backgroundFlair->SetActive(true);
    }
}

void InfoScript::HideBackgrounds(bool withFlair) {
    _isVisible = false;
    if (backgroundImage) {
        backgroundImage->SetEnabled(false);
    }
    if (_animator) {
        _animator->ResetTrigger(ShowTrigger);
        _animator->SetTrigger(HideTrigger);
    }
    // Passing false leaves a flair that was switched on earlier in place.
    if (withFlair && backgroundFlair) {
        backgroundFlair->SetActive(false);
    }
}

// Overwrites the top without changing any over link or the background. Null empties the stack.
void InfoScript::SetStackTop(InfoPopup* page) {
    infoStack = page;
}

// Starts at the page beneath the top, so the top itself does not count as covered. With C over B
// over A, the result is true for B and A and false for C. The walk ends at the first null link,
// which is why the chain must stay free of loops.
bool InfoScript::IsCovered(const InfoPopup& page) const {
    if (!infoStack) {
        return false;
    }
    for (const InfoPopup* beneath = infoStack->over.get(); beneath != nullptr;
         beneath = beneath->over.get()) {
        if (beneath == &page) {
            return true;
        }
    }
    return false;
}

// Needs a page on the stack; OpenInfoBox calls it only after testing infoStack.
int InfoScript::GetModalCount() const {
    return infoStack->GetModalCount();
}

void InfoScript::HandleUpdate() {
    if (IsNotRunning()) {
        return;
    }
    // Polled on each update while the game runs. The loaded test stops the request from being
    // repeated once the reward screen exists, and the info page test makes it wait behind other
    // popups. An ended tournament is therefore announced on the first update when nothing else is
    // up.
    const TournamentController* tournament = tournamentController.get();
    if (tournament != nullptr &&
        tournament->CurrentTournamentState() == TournamentController::ActivityState::Ended &&
        !IsScreenLoaded(LazyScreens::TournamentReward) && !IsShowingInfoPage()) {
        PushTournamentReward();
    }
}

// Asks only the screen's loader and requests no instance, so testing does not make the screen.
// Without a registry or a loader the answer is false. Loaded does not mean visible.
bool InfoScript::IsScreenLoaded(LazyScreens screen) const {
    UIResourced* registry = ResourcedUI();
    UIResourced::ILazyPopup* loader = registry != nullptr ? registry->GetLoader(screen) : nullptr;
    return loader != nullptr && loader->IsLoaded();
}

// Callers that open a page pass load as true, while those that hide or query one pass false so
// that they act on a screen already there. The result comes back as the base type, so callers that
// need a particular page cast it and must handle null.
InfoPopup* InfoScript::GetLazyScreen(LazyScreens screen, bool load, bool initialize) {
    UIResourced* registry = ResourcedUI();
    return registry != nullptr ? registry->GetInstance(screen, load, initialize) : nullptr;
}

void InfoScript::RequestLazyPage(LazyScreens screen) {
    if (UIResourced* registry = ResourcedUI()) {
        registry->RequestPage(screen);
    }
}

void InfoScript::CloseLazyScreen(LazyScreens screen) {
    if (UIResourced* registry = ResourcedUI()) {
        registry->Close(screen);
    }
}

void InfoScript::PushGoalCompleted() {
    RequestLazyPage(LazyScreens::GoalCompleted);
}
void InfoScript::PushTournamentReward() {
    RequestLazyPage(LazyScreens::TournamentReward);
}
void InfoScript::PushMergeInfo() {
    RequestLazyPage(LazyScreens::MergeReminder);
}
void InfoScript::PushRateUs() {
    RequestLazyPage(LazyScreens::RateUs);
}
void InfoScript::PushMoneyBonusOverview() {
    RequestLazyPage(LazyScreens::MoneyBoost);
}
void InfoScript::PushTowerSpeedBonusOverview() {
    RequestLazyPage(LazyScreens::TowerBoost);
}
void InfoScript::PushTowerPickupInfo() {
    RequestLazyPage(LazyScreens::NewTower);
}
void InfoScript::PushDailyGemsReward() {
    RequestLazyPage(LazyScreens::DailyGems);
}
void InfoScript::PushKickstart() {
    RequestLazyPage(LazyScreens::Kickstart);
}
void InfoScript::PushReimbursement() {
    RequestLazyPage(LazyScreens::Reimbursement);
}
void InfoScript::PushMoneyBag() {
    RequestLazyPage(LazyScreens::MoneyBagUI);
}
void InfoScript::PushRouletteBag() {
    RequestLazyPage(LazyScreens::RouletteBagUI);
}
void InfoScript::PushMediumCurrencyBag() {
    RequestLazyPage(LazyScreens::MediumCurrencyBagUI);
}
void InfoScript::PushAskName() {
    RequestLazyPage(LazyScreens::AskUsername);
}
void InfoScript::PushLeaderboard() {
    RequestLazyPage(LazyScreens::Leaderboard);
}
void InfoScript::PushEventsUnlocked() {
    RequestLazyPage(LazyScreens::EventsUnlocked);
}
void InfoScript::PushEventAnnouncement() {
    RequestLazyPage(LazyScreens::EventAnnouncement);
}

void InfoScript::PushCreepInfo(engine::Color colour, const std::string& name, const std::string& info) {
    // The cast gives null both for a missing screen and for a page of another type, so either case
    // ends without a request. The text is set before the request, so the page has this creep's
    // data when it opens.
    if (auto* page = dynamic_cast<EnemyInfoScript*>(GetLazyScreen(LazyScreens::EnemyInfo, true, true))) {
        page->SetCreepInfo(colour, name, info, std::nullopt);
        page->RequestPage();
    }
}

// AIR and AB waves have pages of their own that take no data. Any other resistance shares the
// EnemyInfo page, which is filled from the wave before it is requested.
void InfoScript::PushCreepInfo(const WaveInfo& wave) {
    if (wave.resistance == TowerType::AIR) {
        RequestLazyPage(LazyScreens::EnemyAA);
        return;
    }
    if (wave.resistance == TowerType::AB) {
        RequestLazyPage(LazyScreens::EnemyAB);
        return;
    }
    auto* page = dynamic_cast<EnemyInfoScript*>(GetLazyScreen(LazyScreens::EnemyInfo, true, true));
    if (page == nullptr) {
        return;
    }
    // White and no icon are the fallbacks when there are no art settings. If the settings exist
    // but hold no visual for this resistance, the colour stays white and the icon is still set.
    engine::Color colour = engine::Color::white();
    std::optional<std::string> icon;
    if (gameController && gameController->artSettings) {
        if (const EnemyVisual* visual = ArtSettings().GetEnemyVisual(wave.resistance)) {
            colour = visual->colourBase;
        }
        icon = ArtSettings().enemyIcon;
    }
    page->SetCreepInfo(colour, LocalizationChange::Translate(wave.nameKey()),
                       LocalizationChange::Translate(wave.infoKey()), icon);
    page->RequestPage();
}

void InfoScript::PushRetryBossInfo(const std::string& bossHealth) {
    // A loaded offer screen is enough to drop this request. PushPackOffer makes the same test,
    // there to avoid asking for the offer twice.
    if (IsScreenLoaded(LazyScreens::Offers)) {
        return;
    }
    if (auto* page = dynamic_cast<RetryBossScript*>(GetLazyScreen(LazyScreens::RetryBoss, true, true))) {
        page->RequestPage(bossHealth);
    }
}

void InfoScript::PushFirstGems() {
    const IGameController* controller = gameController.context();
    // The page is dropped once the tutorial reports free gems as unlocked. Without a tutorial
    // controller it is still requested.
    if (controller != nullptr && controller->tutorialController &&
        controller->tutorialController->HasUnlockedFreeGems()) {
        return;
    }
    RequestLazyPage(LazyScreens::PremiumInfo);
}

void InfoScript::PushPackOffer() {
    if (IsScreenLoaded(LazyScreens::Offers)) {
        return;
    }
    RequestLazyPage(LazyScreens::Offers);
}

void InfoScript::PushGDPR() {
    StartCoroutine(_ShowGDPR());
}

engine::Routine InfoScript::_ShowGDPR() {
    // The screen is fetched only after this wait, so it is not made before the game is running.
    co_await engine::WaitUntil([this] { return IsRunning(); });
    if (InfoPopup* page = GetLazyScreen(LazyScreens::GDPR, true, true)) {
        page->ShowModal(false);
    }
}

void InfoScript::CloseLeaderboard() {
    // Only a live leaderboard is closed: making one just to close it would flash it on screen.
    CloseLazyScreen(LazyScreens::Leaderboard);
}

void InfoScript::PushTermsAndConditions() {
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->ResetTrigger(ShowTrigger);
        termsAndConditionsAnimator->ResetTrigger(HideTrigger);
    }
    if (showingTermsAndConditions) {
        return;
    }
    // Set before the coroutine starts, not when the panel appears. A second call made while the
    // first is still waiting for other pages then returns above and starts no second coroutine.
    showingTermsAndConditions = true;
    StartCoroutine(_ShowTermsAndConditions());
}

engine::Routine InfoScript::_ShowTermsAndConditions() {
    // The terms panel is driven by its own animator and is not a page on the stack, so ShowModal
    // cannot layer it. It checks every 0.01 seconds instead until nothing else is showing.
    while (IsShowingInfoPage()) {
        co_await engine::WaitForSeconds(0.01f);
    }
    // The null page leaves the stack empty, but the background sets _isVisible. From here on
    // IsShowingInfoPage is true and other popups that ask it hold back until
    // HideTermsAndConditions closes the box.
    OpenInfoBox(false, nullptr);
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->SetTrigger(ShowTrigger);
        if (const vyr::AudioController* audio = audioController()) {
            audio->PlayPopupSound(vyr::AudioController::PopUpSoundType::Default);
        }
    }
}

void InfoScript::HideTermsAndConditions() {
    // Lets only the first hide through. A repeated call would otherwise close the info box again,
    // even if another page had opened it by then.
    if (!showingTermsAndConditions) {
        return;
    }
    showingTermsAndConditions = false;
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->SetTrigger(HideTrigger);
    }
    CloseInfoBox(false);
}

void InfoScript::HideRetryBossInfo() {
    CloseLazyScreen(LazyScreens::RetryBoss);
}

void InfoScript::HideKickstart() {
    // A decline can come without the page ever having loaded; there is nothing to hide then.
    if (!IsScreenLoaded(LazyScreens::Kickstart)) {
        return;
    }
    if (InfoPopup* page = GetLazyScreen(LazyScreens::Kickstart, false, false)) {
        page->Close();
        CloseInfoBox(true);
    }
}

// Guarded by its own flag, not by the loaded state that IsShowingMoneyBonusOverview reports. The
// flag is cleared first, so a repeated call does nothing. The info box is closed even when the
// page itself can no longer be found. The tower speed version below works the same way.
void InfoScript::HideMoneyBonusOverview() {
    if (!showingMoneyBonusOverview) {
        return;
    }
    showingMoneyBonusOverview = false;
    if (InfoPopup* page = GetLazyScreen(LazyScreens::MoneyBoost, false, false)) {
        page->TriggerHide();
    }
    CloseInfoBox(true);
}

void InfoScript::HideTowerSpeedBonusOverview() {
    if (!showingTowerSpeedBonusOverview) {
        return;
    }
    showingTowerSpeedBonusOverview = false;
    if (InfoPopup* page = GetLazyScreen(LazyScreens::TowerBoost, false, false)) {
        page->TriggerHide();
    }
    CloseInfoBox(true);
}

bool InfoScript::IsShowingMoneyBonusOverview() const {
    return IsScreenLoaded(LazyScreens::MoneyBoost);
}

bool InfoScript::IsShowingTowerSpeedBonusOverview() const {
    return IsScreenLoaded(LazyScreens::TowerBoost);
}

void InfoScript::DisableTowerUpgradeButtons() {
    GetLazyScreen(LazyScreens::TowerUpgrade, false, false);
}

// The lootbox page gives way to an earlier request for itself, to a purchaser that has retrieved
// something, and to three screens as soon as they are loaded. A refused call is dropped and not
// queued, so the caller has to ask again later.
void InfoScript::PushLootboxOpen() {
    LootboxOpeningScript* page = lootboxOpen();
    if (page == nullptr || page->IsRequestedOrVisible()) {
        return;
    }
    const Purchaser* purchaser = gameController ? gameController->PurchaserIAP() : nullptr;
    if (purchaser != nullptr && purchaser->HasRetrievedSomething()) {
        return;
    }
    if (IsScreenLoaded(LazyScreens::RetrievedIAP) || IsScreenLoaded(LazyScreens::RequestPermission) ||
        IsScreenLoaded(LazyScreens::GDPR)) {
        return;
    }
    page->ShowModal(false);
}

void InfoScript::PushUnlockInfo(UnlockType unlockType) {
    if (auto* page = dynamic_cast<UI_UnlockPopup*>(GetLazyScreen(LazyScreens::UnlockPopup, true, true))) {
        page->SetData(unlockType);
        page->RequestPage();
    }
}

void InfoScript::PushPremiumCurrencyShop() {
    if (UI_Shop* shop = shopUI()) {
        shop->RequestPage();
    }
}

void InfoScript::PushCollection() {
    if (CollectionUIController* collection = collectionUI()) {
        collection->RequestPage();
    }
}

// Hands open to the card's inspect animation, or runs it at once when there is no inspection
// script. It may therefore run after the caller has returned, so the lambdas passed in hold Ref
// copies of pages and cards and test them again when they run.
template <class Card>
void InfoScript::InspectThen(Card& card, std::function<void()> open) {
    if (CardInspectAnimScript* inspection = cardInspect()) {
        inspection->PlayForward(card, std::move(open));
    } else {
        open();
    }
}

void InfoScript::PushCardComparison(std::shared_ptr<TowerCardState> cardActive,
                                    std::shared_ptr<TowerCardState> cardComparison,
                                    CardUIScript& selectedCard) {
    engine::Ref<CardComparisonUIController> page = cardComparisonUI();
    if (!page) {
        return;
    }
    // The two states are captured as shared pointers by value, which keeps them alive until the
    // lambda is gone, even if the collection drops them meanwhile.
    InspectThen(selectedCard, [page, cardActive, cardComparison] {
        if (page) {
            page->ShowModal(cardActive, cardComparison);
        }
    });
}

void InfoScript::PushCardOverview(std::shared_ptr<CardState> /*cardActive*/, CardUIScript& selectedCard) {
    engine::Ref<CardOverviewUIController> page = cardOverview();
    if (!page) {
        return;
    }
    engine::Ref<CardUIScript> card = selectedCard;
    // The second argument is null because this is a plain look at the card. PushCardSwitch opens
    // the same page with a callback there.
    InspectThen(selectedCard, [page, card] {
        if (page && card) {
            page->ShowModal(*card, nullptr);
        }
    });
}

void InfoScript::PushAllyOverview(AllyCardUI& allyCard) {
    engine::Ref<AllyOverviewUI> page = allyOverview();
    if (!page) {
        return;
    }
    // Set before the inspection starts, so the callback is in place whenever the lambda below
    // shows the page.
    page->onSelected = [this](std::shared_ptr<CardState> ally) { SwitchAlly(std::move(ally)); };
    engine::Ref<AllyCardUI> card = allyCard;
    InspectThen(allyCard, [page, card] {
        if (page && card) {
            page->ShowModal(*card);
        }
    });
}

void InfoScript::PushAllyUnlock(CardID allyCardID) {
    if (gameController && gameController->boonController) {
        // Done before the page is requested, so the boons are up to date by the time it opens.
        gameController->boonController->CalculateBoons();
    }
    if (AllyUnlockUI* page = allyUnlock()) {
        page->RequestPage(allyCardID);
    }
}

void InfoScript::PushCardSwitch(CardUIScript& selectedCard) {
    // A card view without a card gives INVALID, which is still put to the tutorial's check.
    const CardID id = selectedCard.card ? selectedCard.card->CardIDeither() : CardID::INVALID;
    if (gameController && gameController->tutorialController &&
        gameController->tutorialController->CheckCardSwitchBlock(id)) {
        return;
    }
    engine::Ref<CardOverviewUIController> page = cardOverview();
    if (!page) {
        return;
    }
    engine::Ref<CardUIScript> card = selectedCard;
    // This script is held by Ref as well, since the inner callback runs only when the overview
    // page calls it, possibly long after this method has returned. The path is inspection,
    // overview page, callback, then SwitchCards, which opens the switch page.
    engine::Ref<InfoScript> self = *this;
    InspectThen(selectedCard, [page, card, self] {
        if (page && card && self) {
            page->ShowModal(*card, [self](std::shared_ptr<CardState> cs) {
                if (self) {
                    self->SwitchCards(std::move(cs));
                }
            });
        }
    });
}

void InfoScript::PushCardUpgrade(std::shared_ptr<CardState> card) {
    if (CardUpgradeScreen* page = cardUpgrade()) {
        page->ShowModal(std::move(card));
    }
}

void InfoScript::SwitchCards(std::shared_ptr<CardState> cs) {
    if (SwitchCardUI* page = switchTowers()) {
        // ShowModal takes no card here, so the new card is handed over through the field first.
        page->newCard = std::move(cs);
        page->ShowModal(false);
    }
}

void InfoScript::SwitchAlly(std::shared_ptr<CardState> /*ally*/) {}

void InfoScript::PushInstantBuy(CardID cardID, int cardCount, int mediumCurrencyCount,
                                std::function<void()> onSuccessCallback) {
    // Fetched without initialising, because the overload below brings the card, the counts and the
    // callback. It has to run before ShowModal, or the page would open without them.
    // PushStatDetails and PushLootboxInfo follow the same order.
    UI_InstantBuy* page = TypedScreen(ResourcedUI(), &UIResourced::instantBuy, "instantBuy", false);
    if (page == nullptr) {
        return;
    }
    page->Initialize(*this, cardID, cardCount, mediumCurrencyCount, std::move(onSuccessCallback));
    page->ShowModal(false);
}

void InfoScript::PushStatDetails(std::shared_ptr<TowerCardState> state) {
    // Checked before the fetch, so a missing state never leaves an unopened screen behind.
    if (!state) {
        DevLog::LogError(this, "No tower card state provided.");
        return;
    }
    UI_StatDetails* page = TypedScreen(ResourcedUI(), &UIResourced::statDetails, "statDetails", false);
    if (page == nullptr) {
        return;
    }
    page->Initialize(*this, std::move(state));
    page->ShowModal(false);
}

void InfoScript::PushMediumCurrency() {
    if (UI_MediumCurrency* page =
            TypedScreen(ResourcedUI(), &UIResourced::mediumCurrency, "mediumCurrency", true)) {
        page->RequestPage();
    }
}

void InfoScript::PushLootboxInfo(const BaseLootboxDefinition* definition) {
    // Tested before the fetch for the same reason as in PushStatDetails.
    if (definition == nullptr) {
        DevLog::LogError(this, "Lootbox definition must not be null");
        return;
    }
    UI_LootboxInfo* page = TypedScreen(ResourcedUI(), &UIResourced::lootboxInfo, "lootboxInfo", false);
    if (page == nullptr) {
        return;
    }
    page->Initialize(*this, definition);
    page->ShowModal(false);
}

void InfoScript::RequestPermission(std::function<void()> accept, std::function<void()> reject) {
    auto* page =
        dynamic_cast<RequestPermissionScript*>(GetLazyScreen(LazyScreens::RequestPermission, true, true));
    // Neither callback is called when the screen cannot be fetched, so a caller must not rely on
    // getting an answer.
    if (page == nullptr) {
        return;
    }
    page->Setup(GameSettings().requests.notification, std::move(accept), std::move(reject));
    page->ShowModal(false);
}

void InfoScript::HideOfflineEarningsInfo() {
    CloseLazyScreen(LazyScreens::OfflineEarningsUI);
}

void InfoScript::RewardOfflineEarningsDouble() {
    // Loading is off, so the doubling goes only to an earnings page that already exists. Without
    // one the call does nothing.
    if (auto* page = dynamic_cast<OfflineEarningsUIScript*>(
            GetLazyScreen(LazyScreens::OfflineEarningsUI, false, false))) {
        page->OnRewardOfflineEarningsDouble();
    }
}

bool InfoScript::IsAddingBoost() {
    // Looks at both boost pages without loading them and stops at the first that is adding. A page
    // that is absent or of another type casts to null and counts as not adding.
    for (const LazyScreens screen : {LazyScreens::MoneyBoost, LazyScreens::TowerBoost}) {
        const auto* overview = dynamic_cast<BonusOverviewScript*>(GetLazyScreen(screen, false, true));
        if (overview != nullptr && overview->IsAddingBoost()) {
            return true;
        }
    }
    return false;
}

// Plays the inspection backward, whereas AbortCardInspection ends it through CloseAndCleanup. Both
// do nothing unless an inspection is showing, so they can be called on any close.
void InfoScript::CloseCardInspection() {
    CardInspectAnimScript* inspection = cardInspect();
    if (inspection != nullptr && inspection->IsShowing()) {
        inspection->PlayBackward();
    }
}

void InfoScript::AbortCardInspection() {
    CardInspectAnimScript* inspection = cardInspect();
    if (inspection != nullptr && inspection->IsShowing()) {
        inspection->CloseAndCleanup();
    }
}

void InfoScript::RefreshCollectionIfVisible() const {
    CollectionUIController* collection = collectionUI();
    // A hidden collection is left alone, which spares the update while nobody can see it.
    if (collection != nullptr && collection->IsVisible()) {
        collection->UpdateCollections();
    }
}

void InfoScript::OnCloseAllyOverview() {
    RefreshCollectionIfVisible();
    CloseCardInspection();
}

// Updates the views that may lie behind the overview before the card plays back to its place.
// Unlike the ally version, this one also updates a visible lootbox page.
void InfoScript::OnCloseCardOverview() {
    RefreshCollectionIfVisible();
    LootboxOpeningScript* lootbox = lootboxOpen();
    if (lootbox != nullptr && lootbox->IsVisible()) {
        lootbox->UpdateOverview();
    }
    CloseCardInspection();
}

} // namespace vyr
