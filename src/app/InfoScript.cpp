#include "app/InfoScript.h"

#include "app/ArtSettings.h"
#include "app/BottomGUIController.h"
#include "app/GameController.h"
#include "app/InGameMenu.h"
#include "app/InfoPagesScript.h"
#include "app/InfoPopup.h"
#include "app/QuitConfirmationUI.h"
#include "app/UIController.h"
#include "app/UIResourced.h"
#include "battle/EnemyInfoScript.h"
#include "battle/EnemyVisual.h"
#include "battle/RetryBossScript.h"
#include "battle/StageScript.h"
#include "battle/WaveInfo.h"
#include "battle/WaveUIController.h"
#include "engine/Animator.h"
#include "lib/DevLog.h"
#include "meta/TournamentController.h"
#include "tutorial/TutorialController.h"

#include <string>

namespace vyr {

namespace {
constexpr const char* ShowTrigger = "Show";
constexpr const char* HideTrigger = "Hide";
} // namespace

InfoScript::InfoScript() = default;

void InfoScript::Awake() {
    for (const auto& object : onStartEnable) {
        if (object) {
            object->SetActive(true);
        }
    }
    for (const auto& object : onStartDisable) {
        if (object) {
            object->SetActive(false);
        }
    }
}

void InfoScript::OnInitialize() {
    if (InfoPagesScript* pages = Pages()) {
        pages->Initialize(*this);
    }
    const InGameMenu* menu =
        gameController->uiController ? gameController->uiController->inGameMenu.get() : nullptr;
    onSetGemTarget.Invoke(menu != nullptr && menu->bottomGUI ? menu->bottomGUI->currencyParticlesTarget.get()
                                                             : nullptr);
    if (InfoPagesScript* pages = Pages(); pages != nullptr && pages->quitConfirmation) {
        pages->quitConfirmation->Initialize(*this);
    }
}

InfoPagesScript* InfoScript::Pages() const {
    const vyr::GameController* controller = gameController.get();
    if (controller == nullptr || !controller->uiController || !controller->uiController->inGameMenu) {
        return nullptr;
    }
    return controller->uiController->inGameMenu->infoPages.get();
}

UI_Shop* InfoScript::shopUI() const {
    InfoPagesScript* pages = Pages();
    return pages != nullptr ? pages->premiumCurrencyShopUI.get() : nullptr;
}

UIResourced* InfoScript::ResourcedUI() const {
    InfoPagesScript* pages = Pages();
    return pages != nullptr ? pages->uIResourced.get() : nullptr;
}

WaveUIController* InfoScript::WaveUI() const {
    const vyr::GameController* controller = gameController.get();
    if (controller == nullptr || !controller->uiController || !controller->uiController->inGameMenu) {
        return nullptr;
    }
    return controller->uiController->inGameMenu->waveUI.get();
}

bool InfoScript::IsShowingInfoPage() const {
    return IsShowingInfoPage(false);
}

bool InfoScript::ShouldHoldLevelUp() const {
    return IsShowingInfoPage(true);
}

bool InfoScript::IsShowingInfoPage(bool withTutorial) const {
    if (infoStack || AreIndicatorsVisible() || _isVisible) {
        return true;
    }
    const vyr::GameController* controller = gameController.get();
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
    return !activeStage || activeStage->delayInfo <= 0.0f;
}

void InfoScript::OpenInfoBox(bool withFlair, InfoPopup* showPage) {
    if (showPage != nullptr) {
        if (infoStack && infoStack->IsRequestedOrVisible()) {
            DevLog::Log(this, "InfoStack: " + infoStack->gameObject().Name() +
                                  " open when opening new screen: " + std::to_string(GetModalCount()) +
                                  " pages in stack.");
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

void InfoScript::CloseInfoBox(bool withFlair) {
    if (gameController) {
        gameController->CloseInfoBox();
    }
    HideBackgrounds(withFlair);
}

void InfoScript::ShowModal(InfoPopup& incoming, bool shouldHide) {
    if (infoStack == &incoming) {
        return;
    }
    if (infoStack) {
        infoStack->HideFor(incoming, shouldHide);
    } else {
        infoStack = incoming;
    }
}

void InfoScript::ShowBackground() {
    _isVisible = true;
    if (_animator) {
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
    if (_animator) {
        _animator->ResetTrigger(ShowTrigger);
        _animator->SetTrigger(HideTrigger);
    }
    if (withFlair && backgroundFlair) {
        backgroundFlair->SetActive(false);
    }
}

int InfoScript::GetModalCount() const {
    return infoStack->GetModalCount();
}

void InfoScript::HandleUpdate() {
    if (IsNotRunning()) {
        return;
    }
    const TournamentController* tournament = tournamentController.get();
    if (tournament != nullptr &&
        tournament->CurrentTournamentState() == TournamentController::ActivityState::Ended &&
        !IsScreenLoaded(LazyScreens::TournamentReward) && !IsShowingInfoPage()) {
        PushTournamentReward();
    }
}

bool InfoScript::IsScreenLoaded(LazyScreens screen) const {
    UIResourced* registry = ResourcedUI();
    UIResourced::ILazyPopup* loader = registry != nullptr ? registry->GetLoader(screen) : nullptr;
    return loader != nullptr && loader->IsLoaded();
}

InfoPopup* InfoScript::GetLazyScreen(LazyScreens screen, bool load, bool initialize) {
    UIResourced* registry = ResourcedUI();
    return registry != nullptr ? registry->GetInstance(screen, load, initialize) : nullptr;
}

void InfoScript::RequestLazyPage(LazyScreens screen) {
    if (InfoPopup* page = GetLazyScreen(screen, true, true)) {
        page->RequestPage();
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
void InfoScript::PushDailyGems() {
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
    if (auto* page = dynamic_cast<EnemyInfoScript*>(GetLazyScreen(LazyScreens::EnemyInfo, true, true))) {
        page->SetCreepInfo(colour, name, info, std::nullopt);
        page->RequestPage();
    }
}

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
    engine::Color colour = engine::Color::white();
    std::optional<std::string> icon;
    if (gameController && gameController->artSettings) {
        if (const EnemyVisual* visual = ArtSettings().GetEnemyVisual(wave.resistance)) {
            colour = visual->colourBase;
        }
        icon = ArtSettings().enemyIcon;
    }
    // The localization package resolves these keys once it is connected.
    page->SetCreepInfo(colour, wave.nameKey(), wave.infoKey(), icon);
    page->RequestPage();
}

void InfoScript::PushRetryBossInfo(const std::string& bossHealth) {
    if (IsScreenLoaded(LazyScreens::Offers)) {
        return;
    }
    if (auto* page = dynamic_cast<RetryBossScript*>(GetLazyScreen(LazyScreens::RetryBoss, true, true))) {
        page->RequestPage(bossHealth);
    }
}

void InfoScript::PushFirstGems() {
    const vyr::GameController* controller = gameController.get();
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
    co_await engine::WaitUntil([this] { return IsRunning(); });
    if (InfoPopup* page = GetLazyScreen(LazyScreens::GDPR, true, true)) {
        page->ShowModal(false);
    }
}

void InfoScript::CloseLeaderboard() {
    // Only a live leaderboard is closed: making one just to close it would flash it on screen.
    if (InfoPopup* page = GetLazyScreen(LazyScreens::Leaderboard, false, false)) {
        page->Close();
    }
}

void InfoScript::PushTermsAndConditions() {
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->ResetTrigger(ShowTrigger);
        termsAndConditionsAnimator->ResetTrigger(HideTrigger);
    }
    if (showingTermsAndConditions) {
        return;
    }
    showingTermsAndConditions = true;
    StartCoroutine(_ShowTermsAndConditions());
}

engine::Routine InfoScript::_ShowTermsAndConditions() {
    while (IsShowingInfoPage()) {
        co_await engine::WaitForSeconds(0.01f);
    }
    OpenInfoBox(false, nullptr);
    if (termsAndConditionsAnimator) {
        termsAndConditionsAnimator->SetTrigger(ShowTrigger);
    }
}

void InfoScript::HideTermsAndConditions() {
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
    if (InfoPopup* page = GetLazyScreen(LazyScreens::RetryBoss, false, false)) {
        page->Close();
    }
}

void InfoScript::HideKickstart() {
    if (InfoPopup* page = GetLazyScreen(LazyScreens::Kickstart, false, false)) {
        page->Close();
        CloseInfoBox(true);
    }
}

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

} // namespace vyr
