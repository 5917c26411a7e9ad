/*
 * Sells medium-currency packs for gems and reports the result to a host screen. The host is stored
 * first, and each option is then linked back to this section before it starts up. A purchase runs
 * in a strict order: look up the pack, spend the gems, grant the currency, then tell the host and
 * fire particles.
 */
#include "economy/MediumCurrencyShopSection.h"

#include "economy/IHandleIAP_Pack.h"
#include "economy/MediumCurrencyController.h"
#include "economy/MediumCurrencyShopOption.h"
#include "economy/PremiumCurrencyController.h"
#include "engine/Transform.h"
#include "game/GameSettings.h"
#include "game/IGameController.h"
#include "game/UI_TargetedParticles.h"

namespace vyr {

void MediumCurrencyShopSection::Initialize(IHandleIAP_Pack& host) {
    // Stored even when the host has no game controller, so the section can still reach its host.
    shopController_ = &host;
    if (vyr::IGameController* gc = host.GameController()) {
        GameBehaviour::Initialize(*gc);
    }
}

void MediumCurrencyShopSection::OnInitialize() {
    for (const engine::Ref<MediumCurrencyShopOption>& option : options) {
        if (option) {
            option->shopSection = *this;
            option->Initialize(*this);
        }
    }
}

void MediumCurrencyShopSection::BuyMediumCurrency(MediumCurrencyShopOption& option) {
    const MediumCurrencyPackData* pack = GameSettings().MediumCurrency().TryGetPackData(option.packType);
    PremiumCurrencyController* premium = gameController ? gameController->premium.get() : nullptr;
    // Both are needed before any gems move, so a missing pack or controller ends the purchase
    // without a change.
    if (pack == nullptr || premium == nullptr) {
        return;
    }
    const std::string sink = "MediumCurrency_" + pack->mediumCurrencyGain.ToString();
    if (!premium->SpendPremiumCurrency(pack->hardCurrencyPrice, ResourceItemType::MediumCurrency, sink)) {
        if (shopController_ != nullptr) {
            shopController_->CantAfford(CurrencyType::Hard);
        }
        return;
    }
    if (MediumCurrencyController* medium = gameController->mediumCurrency.get()) {
        medium->GainCurrency(pack->mediumCurrencyGain, MediumCurrencySource::PremiumCurrency, sink);
    }
    if (shopController_ == nullptr) {
        return;
    }
    UI_TargetedParticles* particles = shopController_->ParticlesMediumCurrency();
    // The option's own position stands in when it has no spawn origin.
    const engine::Transform* origin = option.ParticleSpawnOrigin();
    if (particles != nullptr) {
        particles->Fire(origin != nullptr ? origin->position() : option.transform().position(),
                        shopController_->TargetMediumCurrency(), pack->purchaseParticleSpawnCount);
    }
    shopController_->OnPurchase(option);
}

} // namespace vyr
