#pragma once

#include "engine/Ref.h"
#include "game/GameBehaviour.h"
#include "game/IAP_GemPackID.h"

#include <vector>

namespace vyr {

class IAP_Pack;
class IHandleIAP_Pack;
class Purchaser;
struct IAPPackData;

// The gem section of the shop screens: a row of pack buttons.
class GemCurrencyShopSection : public GameBehaviour {
public:
    std::vector<engine::Ref<IAP_Pack>> buyGems;

    IHandleIAP_Pack* ShopController() const { return shopController; }
    engine::Transform* ParticleTarget() const;

    void Initialize(IHandleIAP_Pack& parent);
    void Initialize(GameBehaviour&) override {}
    void InitializeAllGempacks();
    // Button i sells showThese[i]; buttons beyond the list are hidden.
    void InitializeSet(const std::vector<IAP_GemPackID>& showThese);
    void UpdatePacks();
    void UpdateShopData(Purchaser& purchaser, const IAPPackData& data);
    void OnBuyGems(IAP_Pack& pack);
    void OnPurchase(IAP_Pack& pack);

protected:
    void OnInitialize() override {}

private:
    void RefreshVisiblePacks();
    IHandleIAP_Pack* shopController = nullptr;
};

} // namespace vyr
