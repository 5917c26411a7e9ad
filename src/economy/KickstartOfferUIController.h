#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/KickstartType.h"
#include "lib/BigValue.h"

#include <array>
#include <string>

namespace vyr {

class KickstartOffer;
class KickstartOfferController;

// The kickstart popup's card area: two slots filled from one card pool per reward kind.
class KickstartOfferUIController : public GameBehaviour {
public:
    static constexpr int SlotCount = 2;

    engine::Ref<KickstartOfferController> moneyController;
    engine::Ref<KickstartOfferController> towerBoostController;
    engine::Ref<KickstartOfferController> premiumSpotController;
    engine::Ref<KickstartOfferController> retryGroupController;
    engine::Ref<KickstartOfferController> towersController;
    std::array<engine::Ref<KickstartOffer>, SlotCount> offers;

    void ShowOffers(KickstartType first, KickstartType second);
    // Every pool takes its cards back and every child of the area is hidden.
    void HideAll();
    // A card of the type's pool into the slot; nothing for NONE.
    void AddOffer(int slot, KickstartType type);
    void SetMoneyValue(const BigValue& amount);
    void SetTowerSpeedBoost(float seconds);
    void SetTowerAmount(int count);
    // Whole hours from an hour on ("hh" and the term "hours"), else minutes and seconds ("mm:SS" and the
    // term "minutes").
    static std::string FormatTime(float seconds);
    // The pool of a reward kind; none for NONE.
    KickstartOfferController* PoolOf(KickstartType type) const;

protected:
    void OnInitialize() override;

private:
    void SetTextOf(KickstartType type, const std::string& text);
};

} // namespace vyr
