#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"

#include <vector>

namespace vyr {

class IHandleIAP_Pack;
class MediumCurrencyShopOption;

// The medium-currency packs of the shop screens, bought with gems.
class MediumCurrencyShopSection : public GameBehaviour {
public:
    std::vector<engine::Ref<MediumCurrencyShopOption>> options;

    IHandleIAP_Pack* ShopController() const { return shopController_; }

    // With the host screen; its game controller is the section's parent.
    void Initialize(IHandleIAP_Pack& host);
    void Initialize(GameBehaviour&) override {}
    // Spends the pack's gems and gains its medium currency; without the gems the host is told it
    // cannot afford it, and nothing is spent.
    void BuyMediumCurrency(MediumCurrencyShopOption& option);
    // The option texts are written once at initialisation: nothing to refresh.
    void UpdatePacks() {}

protected:
    void OnInitialize() override;

private:
    IHandleIAP_Pack* shopController_ = nullptr;
};

} // namespace vyr
