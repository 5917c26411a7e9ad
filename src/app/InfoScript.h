#pragma once

#include "app/GameBehaviour.h"
#include "app/LazyScreens.h"
#include "engine/Color.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

#include <string>
#include <vector>

namespace engine {
class Animator;
class Transform;
} // namespace engine

namespace vyr {

class InfoPagesScript;
class InfoPopup;
class StageScript;
class TournamentController;
class UIResourced;
class UI_Shop;
class WaveUIController;
struct WaveInfo;

// What every page shares: the dimmed background, the flair, the top of the page stack, and the openers
// of the individual screens.
class InfoScript : public GameBehaviour {
public:
    InfoScript();

    bool _isVisible = false;
    engine::Ref<engine::Animator> _animator;
    // Raised at initialisation with the bottom bar's currency-particle target.
    engine::Event<engine::Transform*> onSetGemTarget;
    engine::Ref<engine::GameObject> backgroundFlair;
    // The top page; empty when no page is open.
    engine::Ref<InfoPopup> infoStack;
    std::vector<engine::Ref<engine::GameObject>> onStartEnable;
    std::vector<engine::Ref<engine::GameObject>> onStartDisable;
    engine::Ref<engine::Animator> termsAndConditionsAnimator;
    bool showingTermsAndConditions = false;
    bool showingMoneyBonusOverview = false;
    bool showingTowerSpeedBonusOverview = false;
    // The stage whose start information holds new pages back; set by the game controller.
    engine::Ref<StageScript> activeStage;
    // Its end opens the tournament reward screen; set by the game controller.
    engine::Ref<TournamentController> tournamentController;

    InfoPagesScript* Pages() const;
    UI_Shop* shopUI() const;
    UIResourced* ResourcedUI() const override;
    WaveUIController* WaveUI() const;

    bool IsShowingInfoPage() const;
    bool ShouldHoldLevelUp() const;
    bool AreIndicatorsVisible() const;
    bool IsVisible() const { return _isVisible; }
    // False while the active stage still shows its start information.
    bool CanPushInfo() const;
    void OpenInfoBox(bool withFlair, InfoPopup* showPage);
    void CloseInfoBox(bool withFlair);
    void ShowModal(InfoPopup& incoming, bool shouldHide);
    void ShowBackground();
    void ShowBackgroundFlair();
    void HideBackgrounds(bool withFlair);
    // Only while a top page exists.
    int GetModalCount() const;

    void HandleUpdate() override;

    // Openers of the lazily loaded screens.
    void PushGoalCompleted();
    void PushTournamentReward();
    void PushMergeInfo();
    void PushCreepInfo(engine::Color colour, const std::string& name, const std::string& info);
    // By the wave's resistance: the flying or armoured notice, or the enemy info in the visual's colour.
    void PushCreepInfo(const WaveInfo& wave);
    // Not while the pack offer is live.
    void PushRetryBossInfo(const std::string& bossHealth);
    void PushRateUs();
    void PushMoneyBonusOverview();
    void PushTowerSpeedBonusOverview();
    void PushTowerPickupInfo();
    void PushDailyGems();
    void PushKickstart();
    void PushFirstGems();
    void PushReimbursement();
    void PushPackOffer();
    void PushMoneyBag();
    void PushRouletteBag();
    void PushMediumCurrencyBag();
    void PushGDPR();
    void PushAskName();
    void PushLeaderboard();
    void CloseLeaderboard();
    void PushEventsUnlocked();
    void PushEventAnnouncement();
    void PushTermsAndConditions();
    void HideTermsAndConditions();
    void HideRetryBossInfo();
    void HideKickstart();
    void HideMoneyBonusOverview();
    void HideTowerSpeedBonusOverview();
    bool IsShowingMoneyBonusOverview() const;
    bool IsShowingTowerSpeedBonusOverview() const;
    void DisableTowerUpgradeButtons();
    // The screen is live or about to be (its loader holds the template).
    bool IsScreenLoaded(LazyScreens screen) const;

protected:
    // The engine's per-frame call.
    void Update() override { HandleUpdate(); }
    void Awake() override;
    void OnInitialize() override;

private:
    bool IsShowingInfoPage(bool withTutorial) const;
    void RequestLazyPage(LazyScreens screen);
    InfoPopup* GetLazyScreen(LazyScreens screen, bool load, bool initialize);
    engine::Routine _ShowTermsAndConditions();
    engine::Routine _ShowGDPR();
};

} // namespace vyr
