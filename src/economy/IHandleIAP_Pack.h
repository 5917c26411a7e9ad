#pragma once

#include "game/CurrencyType.h"

namespace engine {
class Transform;
}

namespace vyr {

class IGameController;
class IAP_Pack;
class MediumCurrencyShopOption;
class UI_TargetedParticles;

// A screen that hosts store pack sections (the shop, the quick shop, the offer popup).
class IHandleIAP_Pack {
public:
    virtual ~IHandleIAP_Pack() = default;
    virtual vyr::IGameController* GameController() const = 0;
    // Where medium-currency particles of a purchase fly to; none without one.
    virtual engine::Transform* TargetMediumCurrency() const = 0;
    // Where gem particles of a purchase fly to; none without one.
    virtual engine::Transform* TargetHardCurrency() const = 0;
    // A hosted section appeared or disappeared.
    virtual void OnSectionVisibilityChanged(bool visible) = 0;
    // A store pack of a hosted section was bought.
    virtual void OnPurchase(IAP_Pack& pack) = 0;
    // A medium-currency pack of a hosted section was bought with gems.
    virtual void OnPurchase(MediumCurrencyShopOption& option) = 0;
    // A hosted section lacked the currency to pay.
    virtual void CantAfford(CurrencyType currencyType) = 0;
    virtual UI_TargetedParticles* ParticlesMediumCurrency() const = 0;
    virtual UI_TargetedParticles* ParticlesHardCurrency() const = 0;
};

} // namespace vyr
