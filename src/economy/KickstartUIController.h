#pragma once

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "game/AdSettings.h"
#include "game/ControllerRef.h"
#include "game/CurrencyType.h"
#include "game/ICurrencyParticleTargets.h"
#include "game/IInfoTopUI.h"
#include "game/IUseInfoTopUI.h"
#include "game/InfoPopup.h"
#include "game/KickstartType.h"

#include <vector>

namespace engine {
class Button;
class Image;
class RandomGenerator;
class Transform;
} // namespace engine

namespace vyr {

class IBoosterSectionReward;
class KickstartOfferUIController;
class UI_InfoTop;

// The popup after a lost wave: a rewarded video for two rewards at once, a fixed first card and a second
// one drawn by weight from the candidates the situation leaves (lazily loaded screen).
class KickstartUIController : public InfoPopup, public IUseInfoTopUI, public ICurrencyParticleTargets {
public:
    // The placement of purchases from its header.
    static constexpr const char* IAPPlacement = "Kickstart";

    engine::Ref<KickstartOfferUIController> offerController;
    KickstartType currentOffer2 = KickstartType::NONE;
    engine::Ref<engine::Button> button;
    // Shown instead of the button when no video can be shown.
    engine::Ref<engine::Image> OfflineButton;
    engine::Event<> onReceiveKickstartBoosts;
    ContextRef<UI_InfoTop, IInfoTopUI> topUI;
    // The tower-speed reward track's bar, shown only with a tower-speed card.
    engine::Ref<IBoosterSectionReward> boosterSectionReward;

    // Draws the second reward, shows the two cards and their values.
    void OpenPage() override;
    void HandleUpdate() override;
    // The video for both rewards.
    void AcceptKickstart();
    void DeclineKickstart();
    bool HandleBackButton() override;
    // The rewards are paid: the button locks, the event fires, and the popup hides after the delay.
    void VisualizeKickstart();
    void StopVisualizing();
    void ClosePopUp();
    // Gems and medium currency fly from the position to their counter; other kinds send nothing.
    void PlayCurrencyParticles(CurrencyType kind, engine::Vector3 position, int amount) override;
    engine::Transform* TargetMediumCurrency() const;
    engine::Transform* TargetHardCurrency() const;

    vyr::IGameController* GameController() const override { return gameController.context(); }
    void ClickClose() override { DeclineKickstart(); }
    void Close() override { InfoPopup::Close(); }

    // The second reward for the situation; reported as shown.
    void SelectRandomKickstartOffers();
    // The candidates left for the situation, re-weighted (copies of the settings).
    std::vector<WeightedKickstartOffer> KickstartCandidates() const;
    // The first candidate at which the running weight reaches r; the first one when the walk runs past
    // the end or the weights sum to 0 or less. Empty candidates give NONE.
    static KickstartType GetWeightedRandom(const std::vector<WeightedKickstartOffer>& candidates, float r);
    // r drawn from 0 to the sum of the weights, both included.
    static KickstartType GetWeightedRandom(const std::vector<WeightedKickstartOffer>& candidates,
                                           engine::RandomGenerator& random);
    // The seconds the next tower-speed video would add: the ladder step after the extensions taken while
    // the boost runs, the first step otherwise, never beyond the fourth.
    float NextTowerSpeedBoost() const;

protected:
    void OnInitialize() override;
    engine::Routine _ShowInfoPopup() override;

private:
    bool OnEventStage() const;
    void ShowCardValues();
    // Shown and set up for the tower-speed track only with a tower-speed card.
    void ShowRewardTrack();
};

} // namespace vyr
