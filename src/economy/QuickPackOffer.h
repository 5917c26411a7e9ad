#pragma once

#include "economy/IHandleIAP_Pack.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "game/InfoPopup.h"

namespace engine {
class Button;
class GameObject;
class ParticleSystem;
} // namespace engine

namespace vyr {

class OfferPackSection;
class TimelineIAP;

// The offer popup (lazily loaded screen "Offers"): the offer section on its own, also for a bought offer
// that waits to be shown and granted.
class QuickPackOffer : public InfoPopup, public IHandleIAP_Pack {
public:
    engine::Ref<OfferPackSection> offerPackSection;
    engine::Ref<engine::GameObject> background;
    engine::Ref<engine::ParticleSystem> hugePackParticle;
    engine::Ref<engine::ParticleSystem> boughtParticles;
    engine::Ref<engine::Button> buttonExit;

    TimelineIAP* offerController() const;
    // Held back by the popup rule, a lootbox waiting to be opened, or held level-up popups.
    bool WaitForConditions() const override;
    // Without an offer it force-closes at once; a bought offer hides the exit and starts its grant.
    void OpenPage() override;
    void ShowModal(bool hideUI) override { InfoPopup::ShowModal(hideUI); }
    void ShowModal(bool required, bool showBackground);

    vyr::IGameController* GameController() const override { return gameController.context(); }
    engine::Transform* TargetMediumCurrency() const override { return nullptr; }
    engine::Transform* TargetHardCurrency() const override { return nullptr; }
    void OnSectionVisibilityChanged(bool /*visible*/) override {}
    void OnPurchase(IAP_Pack& /*pack*/) override {}
    void OnPurchase(MediumCurrencyShopOption& /*option*/) override {}
    void CantAfford(CurrencyType /*currencyType*/) override {}
    UI_TargetedParticles* ParticlesMediumCurrency() const override {
        return InfoPopup::ParticlesMediumCurrency();
    }
    UI_TargetedParticles* ParticlesHardCurrency() const override {
        return InfoPopup::ParticlesHardCurrency();
    }

protected:
    void OnInitialize() override;

private:
    // Once a second while the popup is active.
    engine::Routine _Countdown();
    void ShowExit(bool shown);
};

} // namespace vyr
