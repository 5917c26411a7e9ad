#pragma once

#include <memory>

namespace engine {
class RuntimeAnimatorController;
}

namespace vyr {

class BottomGUIController;
class InfoPagesScript;

// The store's part of the game scene: the bottom bar's shop button, the gem sections of the shop and the
// quick shop, and the lazily loaded gems-unlock, retrieved-purchases and medium-currency popups.
struct StoreScreens {
    static constexpr const char* PremiumInfoTemplate = "UI/PremiumInfo";
    static constexpr const char* RetrievedTemplate = "UI/RetrievedIAP";
    static constexpr const char* MediumCurrencyTemplate = "UI/MediumCurrency";
    static constexpr int ShopPacks = 6;
    static constexpr int QuickShopPacks = 3;
    // The shop's gem section, the last of its column (canvas units).
    static constexpr float ShopGemsHeight = 620.0f;

    static void Furnish(InfoPagesScript& pages, BottomGUIController& bottom,
                        const std::shared_ptr<const engine::RuntimeAnimatorController>& pageAnimator,
                        float closeLength);
};

} // namespace vyr
